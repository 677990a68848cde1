const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Payload {
        fn schema_name() -> ::std::string::String {
            "Payload".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Payload"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                mervolin::_private::one_of(::std::vec![mervolin::_private::new_externally_tagged_enum("Text", __gen.subschema_for::<String>()), mervolin::_private::new_externally_tagged_enum("Pair", mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                        items: ::std::option::Option::Some(::std::vec![__gen.subschema_for::<u8>(), __gen.subschema_for::<bool>()].into()), max_items: ::std::option::Option::Some(2u32), min_items: ::std::option::Option::Some(2u32), ..::std::default::Default::default()
                    })), ..::std::default::Default::default()
                })), mervolin::_private::new_externally_tagged_enum("Point", {
                    let mut __schema_object = mervolin::_private::new_object();
                    let __object_validation = __schema_object.object();
                    mervolin::_private::insert_object_property::<i32>(__gen, __object_validation, "x", false, false);
                    mervolin::_private::insert_object_property_schema::<i32>(__object_validation, "y", ! __serialize, false, mervolin::_private::metadata::add_default(__gen.subschema_for::<i32>(), mervolin::_mervolin_type_default_to_value!(i32)));
                    mervolin::schema::Schema::Object(__schema_object)
                })])
            }
        }
    };
};
