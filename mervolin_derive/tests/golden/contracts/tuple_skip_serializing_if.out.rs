const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Pair {
        fn schema_name() -> ::std::string::String {
            "Pair".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Pair"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                        items: ::std::option::Option::Some(::std::vec![__gen.subschema_for::<u8>(), __gen.subschema_for::<Option<u8> >()].into()), max_items: ::std::option::Option::Some(2u32), min_items: ::std::option::Option::Some(if __serialize {
                            1u32
                        }
                        else {
                            2u32
                        }), ..::std::default::Default::default()
                    })), ..::std::default::Default::default()
                })
            }
        }
    };
};
