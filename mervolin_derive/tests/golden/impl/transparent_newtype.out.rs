const _: () = {
    #[automatically_derived] impl mervolin::JsonSchema for Meters {
        fn is_referenceable() -> bool {
            <f64 as mervolin::JsonSchema>::is_referenceable()
        }
        fn schema_name() -> std::string::String {
            <f64 as mervolin::JsonSchema>::schema_name()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            <f64 as mervolin::JsonSchema>::schema_id()
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <f64 as mervolin::JsonSchema>::json_schema(r#gen)
        }
        fn _mervolin_private_non_optional_json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <f64 as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen)
        }
        fn _mervolin_private_is_option() -> bool {
            <f64 as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
