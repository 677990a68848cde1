const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Constraints {
        fn schema_name() -> std::string::String {
            "Constraints".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Constraints"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<f64>(object_validation, "ratio", false, false, {
                        let mut schema = r#gen.subschema_for::<f64>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Integer) || schema_object.has_type(mervolin::schema::InstanceType::Number) {
                                let validation = schema_object.number();
                                validation.minimum = Some(- 10 as f64);
                                validation.maximum = Some(1.5 as f64);
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<u32>(object_validation, "count", false, false, {
                        let mut schema = r#gen.subschema_for::<u32>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Integer) || schema_object.has_type(mervolin::schema::InstanceType::Number) {
                                let validation = schema_object.number();
                                validation.minimum = Some(LOW as f64);
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "by_path", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.pattern = Some(RE.to_string());
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "by_nested_path", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.pattern = Some(patterns::CODE.to_string());
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "by_pattern", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.pattern = Some("^a+$".to_string());
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "text", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Object) {
                                let validation = schema_object.object();
                                validation.required.insert("C++ (x)".to_string());
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.pattern = Some("C\\+\\+ \\(x\\)".to_string());
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<std::collections::BTreeMap<String, u8>>(object_validation, "map", false, false, {
                        let mut schema = r#gen.subschema_for::<std::collections::BTreeMap<String, u8>>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Object) {
                                let validation = schema_object.object();
                                validation.required.insert("key".to_string());
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.pattern = Some("key".to_string());
                            }
                        }
                        schema
                    });
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
