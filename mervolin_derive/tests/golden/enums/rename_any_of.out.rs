const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Clash {
        fn schema_name() -> ::std::string::String {
            "Clash".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Clash"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                {
                    let mut __variants = ::std::vec::Vec::new();
                    __variants.push(mervolin::_private::new_string_enum(&["a"]));
                    __variants.push(mervolin::_private::new_externally_tagged_enum("a", __gen.subschema_for::<u8>()));
                    if! __serialize {
                        __variants.push(mervolin::_private::new_externally_tagged_enum("only_read", {
                            let mut __schema_object = mervolin::_private::new_object();
                            let __object_validation = __schema_object.object();
                            mervolin::_private::insert_object_property::<bool>(__gen, __object_validation, "value", false, false);
                            mervolin::schema::Schema::Object(__schema_object)
                        }));
                    }
                    mervolin::_private::variants(false, __variants)
                }
            }
        }
    };
};
