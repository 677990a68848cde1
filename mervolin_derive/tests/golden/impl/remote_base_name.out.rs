const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for DurationDef {
        fn schema_name() -> std::string::String {
            "Duration".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "DurationDef"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<u64>(object_validation, "secs", false, false, r#gen.subschema_for::<u64>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
