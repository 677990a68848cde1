const _: () = {
    #[automatically_derived] impl<T> mervolin::JsonSchema for S<T> where T: Trait {
        fn is_referenceable() -> bool {
            <T as mervolin::JsonSchema>::is_referenceable()
        }
        fn schema_name() -> std::string::String {
            <T as mervolin::JsonSchema>::schema_name()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            <T as mervolin::JsonSchema>::schema_id()
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <T as mervolin::JsonSchema>::json_schema(r#gen)
        }
        fn _mervolin_private_non_optional_json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            <T as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen)
        }
        fn _mervolin_private_is_option() -> bool {
            <T as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
