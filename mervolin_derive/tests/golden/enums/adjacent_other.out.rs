const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Names {
        fn schema_name() -> std::string::String {
            "Names".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Names"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                        one_of: Some(vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                                properties: {
                                    let mut props = mervolin::Map::new();
                                    props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                        instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["N".into()]), ..Default::default()
                                    }));
                                    props.insert("c".to_owned(), r#gen.subschema_for::<Option<u8> >());
                                    props
                                }, required: {
                                    let mut required = mervolin::Set::new();
                                    required.insert("t".to_owned());
                                    if mervolin::_private::adjacent_content_required::<Option<u8> >() {
                                        required.insert("c".to_owned());
                                    }
                                    required
                                }, ..Default::default()
                            })), ..Default::default()
                        }), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                                properties: {
                                    let mut props = mervolin::Map::new();
                                    props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                        instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["Rest".into()]), ..Default::default()
                                    }));
                                    props.insert("c".to_owned(), r#gen.subschema_for::<()>());
                                    props
                                }, required: {
                                    let mut required = mervolin::Set::new();
                                    required.insert("t".to_owned());
                                    required
                                }, ..Default::default()
                            })), ..Default::default()
                        })]), ..Default::default()
                    })), ..Default::default()
                }), "t", "c", false);
            }
            mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut props = mervolin::Map::new();
                                props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["N".into(), "n".into()]), ..Default::default()
                                }));
                                props.insert("c".to_owned(), r#gen.subschema_for::<Option<u8> >());
                                props
                            }, required: {
                                let mut required = mervolin::Set::new();
                                required.insert("t".to_owned());
                                if mervolin::_private::adjacent_content_required::<Option<u8> >() {
                                    required.insert("c".to_owned());
                                }
                                required
                            }, ..Default::default()
                        })), ..Default::default()
                    }), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), object: Some(Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut props = mervolin::Map::new();
                                props.insert("t".to_owned(), mervolin::_private::new_other_tag(&["N", "n"]));
                                props.insert("c".to_owned(), r#gen.subschema_for::<()>());
                                props
                            }, required: {
                                let mut required = mervolin::Set::new();
                                required.insert("t".to_owned());
                                required
                            }, ..Default::default()
                        })), ..Default::default()
                    })]), ..Default::default()
                })), ..Default::default()
            }), "t", "c", false)
        }
    };
};
