const _: () = {
    #[automatically_derived] impl mervolin::JsonSchema for Level {
        fn is_referenceable() -> bool {
            <u8 as mervolin::JsonSchema>::is_referenceable()
        }
        fn schema_name() -> std::string::String {
            <u8 as mervolin::JsonSchema>::schema_name()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            <u8 as mervolin::JsonSchema>::schema_id()
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <u8 as mervolin::JsonSchema>::json_schema(r#gen)
        }
        fn _mervolin_private_non_optional_json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <u8 as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen)
        }
        fn _mervolin_private_is_option() -> bool {
            <u8 as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
