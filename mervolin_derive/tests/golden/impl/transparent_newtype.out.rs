const _: () = {
    #[automatically_derived] impl mervolin::JsonSchema for Meters {
        fn is_referenceable() -> bool {
            mervolin::_private::transparent_forward("is_referenceable", std::any::type_name::<Self>(), || <f64 as mervolin::JsonSchema>::is_referenceable(), || true)
        }
        fn schema_name() -> std::string::String {
            mervolin::_private::transparent_forward("schema_name", std::any::type_name::<Self>(), || <f64 as mervolin::JsonSchema>::schema_name(), || "Meters".to_owned())
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            mervolin::_private::transparent_forward("schema_id", std::any::type_name::<Self>(), || <f64 as mervolin::JsonSchema>::schema_id(), || std::borrow::Cow::Borrowed(std::any::type_name::<Self>()))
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
