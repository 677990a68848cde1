const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Formats {
        fn schema_name() -> std::string::String {
            "Formats".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Formats"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "email", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            schema_object.format = Some("email".to_string());
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "home", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            schema_object.format = Some("uri".to_string());
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<Option<String>>(object_validation, "phone", false, true, {
                        let mut schema = <Option<String> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen);
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            schema_object.format = Some("phone".to_string());
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<Vec<String>>(object_validation, "mails", false, false, {
                        let mut schema = r#gen.subschema_for::<Vec<String>>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.min_items = Some(1 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.min_length = Some(1 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                if let Some(mervolin::schema::SingleOrVec::Single(inner_schema)) = &mut schema_object.array().items {
                                    let mut schema = &mut ** inner_schema;
                                    if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                                        if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                            let validation = schema_object.array();
                                            validation.min_items = Some(2 as u32);
                                        }
                                        if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                            let validation = schema_object.string();
                                            validation.min_length = Some(2 as u32);
                                        }
                                        schema_object.format = Some("email".to_string());
                                    }
                                }
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<Vec<Vec<u8>>>(object_validation, "grid", false, false, {
                        let mut schema = r#gen.subschema_for::<Vec<Vec<u8>>>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                if let Some(mervolin::schema::SingleOrVec::Single(inner_schema)) = &mut schema_object.array().items {
                                    let mut schema = &mut ** inner_schema;
                                    if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                                        if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                            if let Some(mervolin::schema::SingleOrVec::Single(inner_schema)) = &mut schema_object.array().items {
                                                let mut schema = &mut ** inner_schema;
                                                if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                                                    if schema_object.has_type(mervolin::schema::InstanceType::Integer) || schema_object.has_type(mervolin::schema::InstanceType::Number) {
                                                        let validation = schema_object.number();
                                                        validation.maximum = Some(9 as f64);
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "mervolin_wins", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.max_items = Some(5 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.max_length = Some(5 as u32);
                            }
                            schema_object.format = Some("email".to_string());
                        }
                        schema
                    });
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
