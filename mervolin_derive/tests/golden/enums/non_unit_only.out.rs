const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Payload {
        fn schema_name() -> std::string::String {
            "Payload".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Payload"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                        one_of: Some(vec![mervolin::_private::new_externally_tagged_enum("Text", r#gen.subschema_for::<String>()), mervolin::_private::new_externally_tagged_enum("Pair", mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                                items: Some(vec![r#gen.subschema_for::<u8>(), r#gen.subschema_for::<bool>()].into()), max_items: Some(2u32), min_items: Some(2u32), ..Default::default()
                            })), ..Default::default()
                        })), mervolin::_private::new_externally_tagged_enum("Point", {
                            let mut schema_object = mervolin::schema::SchemaObject {
                                instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                            };
                            let object_validation = schema_object.object();
                            {
                                mervolin::_private::insert_object_property::<i32>(object_validation, "x", false, false, r#gen.subschema_for::<i32>());
                            }
                            {
                                mervolin::_private::insert_object_property::<i32>(object_validation, "y", false, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<i32>(), mervolin::_mervolin_default_to_value!(<i32>::default())));
                            }
                            mervolin::schema::Schema::Object(schema_object)
                        })]), ..Default::default()
                    })), ..Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::_private::new_externally_tagged_enum("Text", r#gen.subschema_for::<String>()), mervolin::_private::new_externally_tagged_enum("Pair", mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                            items: Some(vec![r#gen.subschema_for::<u8>(), r#gen.subschema_for::<bool>()].into()), max_items: Some(2u32), min_items: Some(2u32), ..Default::default()
                        })), ..Default::default()
                    })), mervolin::_private::new_externally_tagged_enum("Point", {
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<i32>(object_validation, "x", false, false, r#gen.subschema_for::<i32>());
                        }
                        {
                            mervolin::_private::insert_object_property::<i32>(object_validation, "y", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<i32>(), mervolin::_mervolin_default_to_value!(<i32>::default())));
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    })]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
