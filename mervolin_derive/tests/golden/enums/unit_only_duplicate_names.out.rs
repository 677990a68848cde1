const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Unit {
        fn schema_name() -> std::string::String {
            "Unit".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Unit"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: Some(vec!["A".into(), "A".into(), "C".into()]), ..Default::default()
            })
        }
    };
};
