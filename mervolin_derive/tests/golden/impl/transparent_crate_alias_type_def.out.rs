const _: () = {
    use other::path as mervolin;
    struct _MervolinSchemaWithFunction;
    impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
        fn is_referenceable() -> bool {
            false
        }
        fn schema_name() -> std::string::String {
            "id".to_string()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!("_MervolinSchemaWithFunction/", std::module_path!(), "/", "id"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            schemas::id(r#gen)
        }
    }
    #[automatically_derived] impl mervolin::JsonSchema for Id {
        fn is_referenceable() -> bool {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::is_referenceable()
        }
        fn schema_name() -> std::string::String {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::schema_name()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::schema_id()
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::json_schema(r#gen)
        }
        fn _mervolin_private_non_optional_json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen)
        }
        fn _mervolin_private_is_option() -> bool {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
