const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Email {
        fn schema_name() -> ::std::string::String {
            "Email".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Email"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema = __gen.subschema_for::<String>();
                if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                    if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                        let __validation = __schema_object.array();
                        __validation.min_items = ::std::option::Option::Some(3 as::std::primitive::u32);
                    }
                    if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                        let __validation = __schema_object.string();
                        __validation.min_length = ::std::option::Option::Some(3 as::std::primitive::u32);
                    }
                    __schema_object.format = ::std::option::Option::Some("email".to_string());
                }
                __schema
            }
        }
    };
};
