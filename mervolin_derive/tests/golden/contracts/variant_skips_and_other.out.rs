const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Event {
        fn schema_name() -> std::string::String {
            "Event".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Event"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                        one_of: Some(vec![mervolin::_private::new_internally_tagged_enum("kind", "Generated", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut schema_object = mervolin::schema::SchemaObject {
                                instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                            };
                            let object_validation = schema_object.object();
                            {
                                mervolin::_private::insert_object_property::<u64>(object_validation, "at", false, false, r#gen.subschema_for::<u64>());
                            }
                            mervolin::schema::Schema::Object(schema_object)
                        }, "kind")), mervolin::_private::new_internally_tagged_enum("kind", "Click", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut schema_object = mervolin::schema::SchemaObject {
                                instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                            };
                            let object_validation = schema_object.object();
                            {
                                mervolin::_private::insert_object_property::<i32>(object_validation, "x", false, false, r#gen.subschema_for::<i32>());
                            }
                            mervolin::schema::Schema::Object(schema_object)
                        }, "kind")), mervolin::_private::new_internally_tagged_enum("kind", "Unknown", false)]), ..Default::default()
                    })), ..Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::_private::new_internally_tagged_enum("kind", "Legacy", false), mervolin::_private::new_internally_tagged_enum("kind", "click", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<i32>(object_validation, "x", false, false, r#gen.subschema_for::<i32>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    }, "kind")), mervolin::_private::new_internally_tagged_enum("kind", "press", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<i32>(object_validation, "x", false, false, r#gen.subschema_for::<i32>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    }, "kind")), mervolin::_private::new_internally_tagged_other("kind", &["Legacy", "click", "press"])]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
