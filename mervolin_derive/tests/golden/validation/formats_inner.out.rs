const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Formats {
        fn schema_name() -> ::std::string::String {
            "Formats".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Formats"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "email", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        __schema_object.format = ::std::option::Option::Some("email".to_string());
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "home", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        __schema_object.format = ::std::option::Option::Some("uri".to_string());
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<Option<String>>(__object_validation, "phone", false, true, {
                    let mut __schema = <Option<String> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen);
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        __schema_object.format = ::std::option::Option::Some("phone".to_string());
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<Vec<String>>(__object_validation, "mails", false, false, {
                    let mut __schema = __gen.subschema_for::<Vec<String>>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                            let __validation = __schema_object.array();
                            __validation.min_items = ::std::option::Option::Some(1 as::std::primitive::u32);
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.min_length = ::std::option::Option::Some(1 as::std::primitive::u32);
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                            if let::std::option::Option::Some(mervolin::schema::SingleOrVec::Single(__inner_schema)) = &mut __schema_object.array().items {
                                let mut __schema = &mut ** __inner_schema;
                                if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                                    if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                        let __validation = __schema_object.array();
                                        __validation.min_items = ::std::option::Option::Some(2 as::std::primitive::u32);
                                    }
                                    if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                                        let __validation = __schema_object.string();
                                        __validation.min_length = ::std::option::Option::Some(2 as::std::primitive::u32);
                                    }
                                    __schema_object.format = ::std::option::Option::Some("email".to_string());
                                }
                            }
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<Vec<Vec<u8>>>(__object_validation, "grid", false, false, {
                    let mut __schema = __gen.subschema_for::<Vec<Vec<u8>>>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                            if let::std::option::Option::Some(mervolin::schema::SingleOrVec::Single(__inner_schema)) = &mut __schema_object.array().items {
                                let mut __schema = &mut ** __inner_schema;
                                if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                                    if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                        if let::std::option::Option::Some(mervolin::schema::SingleOrVec::Single(__inner_schema)) = &mut __schema_object.array().items {
                                            let mut __schema = &mut ** __inner_schema;
                                            if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                                                if __schema_object.has_type(mervolin::schema::InstanceType::Integer) || __schema_object.has_type(mervolin::schema::InstanceType::Number) {
                                                    let __validation = __schema_object.number();
                                                    __validation.maximum = ::std::option::Option::Some(9 as::std::primitive::f64);
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "mervolin_wins", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                            let __validation = __schema_object.array();
                            __validation.max_items = ::std::option::Option::Some(5 as::std::primitive::u32);
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.max_length = ::std::option::Option::Some(5 as::std::primitive::u32);
                        }
                        __schema_object.format = ::std::option::Option::Some("email".to_string());
                    }
                    __schema
                });
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
