const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Adj {
        fn schema_name() -> std::string::String {
            "Adj".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Adj"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut props = mervolin::Map::new();
                                props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["Unit".into()]), ..Default::default()
                                }));
                                props.insert("c".to_owned(), r#gen.subschema_for::<()>());
                                props
                            }, required: {
                                let mut required = mervolin::Set::new();
                                required.insert("t".to_owned());
                                required
                            }, ..Default::default()
                        })), ..Default::default()
                    }), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut props = mervolin::Map::new();
                                props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["New".into()]), ..Default::default()
                                }));
                                props.insert("c".to_owned(), r#gen.subschema_for::<u8>());
                                props
                            }, required: {
                                let mut required = mervolin::Set::new();
                                required.insert("t".to_owned());
                                if mervolin::_private::adjacent_content_required::<u8>() {
                                    required.insert("c".to_owned());
                                }
                                required
                            }, ..Default::default()
                        })), ..Default::default()
                    }), mervolin::_private::metadata::add_deprecated(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut props = mervolin::Map::new();
                                props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["Pair".into()]), ..Default::default()
                                }));
                                props.insert("c".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                                        items: Some(vec![r#gen.subschema_for::<u8>(), r#gen.subschema_for::<String>()].into()), max_items: Some(2u32), min_items: Some(2u32), ..Default::default()
                                    })), ..Default::default()
                                }));
                                props
                            }, required: {
                                let mut required = mervolin::Set::new();
                                required.insert("t".to_owned());
                                required.insert("c".to_owned());
                                required
                            }, ..Default::default()
                        })), ..Default::default()
                    }), true), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut props = mervolin::Map::new();
                                props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["Named".into()]), ..Default::default()
                                }));
                                props.insert("c".to_owned(), {
                                    let mut schema_object = mervolin::schema::SchemaObject {
                                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                                    };
                                    let object_validation = schema_object.object();
                                    {
                                        mervolin::_private::insert_object_property::<bool>(object_validation, "a", false, false, r#gen.subschema_for::<bool>());
                                    }
                                    mervolin::schema::Schema::Object(schema_object)
                                });
                                props
                            }, required: {
                                let mut required = mervolin::Set::new();
                                required.insert("t".to_owned());
                                required.insert("c".to_owned());
                                required
                            }, ..Default::default()
                        })), ..Default::default()
                    }), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut props = mervolin::Map::new();
                                props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["WithUnit".into()]), ..Default::default()
                                }));
                                props.insert("c".to_owned(), r#gen.subschema_for::<u16>());
                                props
                            }, required: {
                                let mut required = mervolin::Set::new();
                                required.insert("t".to_owned());
                                required.insert("c".to_owned());
                                required
                            }, ..Default::default()
                        })), ..Default::default()
                    })]), ..Default::default()
                })), ..Default::default()
            }), "t", "c", false)
        }
    };
};
