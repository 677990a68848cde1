const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for S {
        fn schema_name() -> std::string::String {
            "S".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "S"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<u8>(object_validation, "a", false, false, r#gen.subschema_for::<u8>());
                    }
                    mervolin::schema::Schema::Object(schema_object)
                };
            }
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<u8>(object_validation, "field", false, false, r#gen.subschema_for::<u8>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
