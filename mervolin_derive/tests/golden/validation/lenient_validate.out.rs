const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Lenient {
        fn schema_name() -> std::string::String {
            "Lenient".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Lenient"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "a", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.min_items = Some(1 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.min_length = Some(1 as u32);
                            }
                            schema_object.format = Some("email".to_string());
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "b", false, false, {
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.min_items = Some(1 as u32);
                                validation.max_items = Some(5 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.min_length = Some(1 as u32);
                                validation.max_length = Some(5 as u32);
                            }
                        }
                        schema
                    });
                }
                {
                    mervolin::_private::insert_object_property::<Vec<String>>(object_validation, "c", false, false, {
                        let mut schema = r#gen.subschema_for::<Vec<String>>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                if let Some(mervolin::schema::SingleOrVec::Single(inner_schema)) = &mut schema_object.array().items {
                                    let mut schema = &mut ** inner_schema;
                                    if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                                        if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                            let validation = schema_object.array();
                                            validation.min_items = Some(1 as u32);
                                        }
                                        if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                            let validation = schema_object.string();
                                            validation.min_length = Some(1 as u32);
                                        }
                                    }
                                }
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
