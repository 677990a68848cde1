const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Text {
        fn schema_name() -> std::string::String {
            "Text".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Text"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            r#gen.subschema_for::<String>()
        }
    };
};
