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
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                        one_of: Some(vec![mervolin::_private::new_internally_tagged_enum("t", "S", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut schema_object = mervolin::schema::SchemaObject {
                                instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                            };
                            let object_validation = schema_object.object();
                            {
                                mervolin::_private::insert_object_property::<u8>(object_validation, "x", false, false, r#gen.subschema_for::<u8>());
                            }
                            mervolin::schema::Schema::Object(schema_object)
                        }, "t")), mervolin::_private::new_internally_tagged_enum("t", "Rest", false)]), ..Default::default()
                    })), ..Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::_private::new_internally_tagged_enum("t", "S", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<u8>(object_validation, "x", false, false, r#gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    }, "t")), mervolin::_private::new_internally_tagged_enum("t", "s", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<u8>(object_validation, "x", false, false, r#gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    }, "t")), mervolin::_private::new_internally_tagged_other("t", &["S", "s"])]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
