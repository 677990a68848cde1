const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Lengths {
        fn schema_name() -> std::string::String {
            "Lengths".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Lengths"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "name", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.min_items = Some(1 as u32);
                                validation.max_items = Some(10 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.min_length = Some(1 as u32);
                                validation.max_length = Some(10 as u32);
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<Vec<u8>>(object_validation, "code", false, false, {
                        let mut schema = r#gen.subschema_for::<Vec<u8>>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.min_items = Some(3 as u32);
                                validation.max_items = Some(3 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.min_length = Some(3 as u32);
                                validation.max_length = Some(3 as u32);
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<Vec<String>>(object_validation, "tags", false, false, {
                        let mut schema = r#gen.subschema_for::<Vec<String>>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.min_items = Some(MIN as u32);
                                validation.max_items = Some(limits::MAX as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.min_length = Some(MIN as u32);
                                validation.max_length = Some(limits::MAX as u32);
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<Option<u8>>(object_validation, "plain_required", false, true, <Option<u8> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen));
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "untouched", false, false, r#gen.subschema_for::<String>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
