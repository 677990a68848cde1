const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for S {
        fn schema_name() -> std::string::String {
            "S".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "S"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            r#gen.subschema_for::<()>()
        }
    };
};
