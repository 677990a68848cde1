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
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(mervolin::_private::string_values({
                                        static VALUES: &[&::core::primitive::str] = &["Unit"];
                                        VALUES
                                    })), ..Default::default()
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
                                    instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(mervolin::_private::string_values({
                                        static VALUES: &[&::core::primitive::str] = &["Named"];
                                        VALUES
                                    })), ..Default::default()
                                }));
                                props.insert("c".to_owned(), {
                                    let mut schema_object = mervolin::schema::SchemaObject {
                                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                                    };
                                    let object_validation = schema_object.object();
                                    object_validation.additional_properties = Some(Box::new(false.into()));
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
                    })]), ..Default::default()
                })), ..Default::default()
            }), "t", "c", true)
        }
    };
};
