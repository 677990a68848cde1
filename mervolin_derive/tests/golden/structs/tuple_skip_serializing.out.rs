const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Triple {
        fn schema_name() -> std::string::String {
            "Triple".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Triple"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                        items: Some(vec![r#gen.subschema_for::<u8>(), r#gen.subschema_for::<u32>()].into()), max_items: Some(2u32), min_items: Some(2u32), ..Default::default()
                    })), ..Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                    items: Some(vec![r#gen.subschema_for::<u8>(), r#gen.subschema_for::<u16>(), r#gen.subschema_for::<u32>()].into()), max_items: Some(3u32), min_items: Some(3u32), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
