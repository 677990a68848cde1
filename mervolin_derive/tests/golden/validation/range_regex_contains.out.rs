const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Constraints {
        fn schema_name() -> ::std::string::String {
            "Constraints".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Constraints"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<f64>(__object_validation, "ratio", false, false, {
                    let mut __schema = __gen.subschema_for::<f64>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Integer) || __schema_object.has_type(mervolin::schema::InstanceType::Number) {
                            let __validation = __schema_object.number();
                            __validation.minimum = ::std::option::Option::Some(- 10 as::std::primitive::f64);
                            __validation.maximum = ::std::option::Option::Some(1.5 as::std::primitive::f64);
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<u32>(__object_validation, "count", false, false, {
                    let mut __schema = __gen.subschema_for::<u32>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Integer) || __schema_object.has_type(mervolin::schema::InstanceType::Number) {
                            let __validation = __schema_object.number();
                            __validation.minimum = ::std::option::Option::Some(LOW as::std::primitive::f64);
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "by_path", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.pattern = ::std::option::Option::Some(RE.to_string());
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "by_nested_path", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.pattern = ::std::option::Option::Some(patterns::CODE.to_string());
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "by_pattern", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.pattern = ::std::option::Option::Some("^a+$".to_string());
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "text", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Object) {
                            let __validation = __schema_object.object();
                            __validation.required.insert("C++ (x)".to_string());
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.pattern = ::std::option::Option::Some("C\\+\\+ \\(x\\)".to_string());
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<std::collections::BTreeMap<String, u8>>(__object_validation, "map", false, false, {
                    let mut __schema = __gen.subschema_for::<std::collections::BTreeMap<String, u8>>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Object) {
                            let __validation = __schema_object.object();
                            __validation.required.insert("key".to_string());
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.pattern = ::std::option::Option::Some("key".to_string());
                        }
                    }
                    __schema
                });
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
