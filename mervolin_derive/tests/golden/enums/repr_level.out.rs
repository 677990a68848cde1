const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Level {
        fn schema_name() -> std::string::String {
            "Level".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Level"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::metadata::add_description(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: Some(mervolin::schema::InstanceType::Integer.into()), enum_values: ::core::option::Option::Some(mervolin::_private::integer_values({
                    static VALUES: &[u8] = &[Level::Low as u8, Level::High as u8];
                    VALUES
                })), ..Default::default()
            }), "How loud.")
        }
    };
};
