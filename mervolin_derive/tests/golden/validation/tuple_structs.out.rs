const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Pair {
        fn schema_name() -> ::std::string::String {
            "Pair".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Pair"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::std::option::Option::Some(::std::vec![{
                        let mut __schema = __gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                            if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let __validation = __schema_object.array();
                                __validation.max_items = ::std::option::Option::Some(4 as::std::primitive::u32);
                            }
                            if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let __validation = __schema_object.string();
                                __validation.max_length = ::std::option::Option::Some(4 as::std::primitive::u32);
                            }
                        }
                        __schema
                    }, {
                        let mut __schema = __gen.subschema_for::<i64>();
                        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                            if __schema_object.has_type(mervolin::schema::InstanceType::Integer) || __schema_object.has_type(mervolin::schema::InstanceType::Number) {
                                let __validation = __schema_object.number();
                                __validation.minimum = ::std::option::Option::Some(0 as::std::primitive::f64);
                            }
                        }
                        __schema
                    }].into()), max_items: ::std::option::Option::Some(2u32), min_items: ::std::option::Option::Some(2u32), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            })
        }
    };
};
