const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Marker {
        fn schema_name() -> std::string::String {
            "Marker".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Marker"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            r#gen.subschema_for::<()>()
        }
    };
};
