const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Meters {
        fn is_referenceable() -> ::std::primitive::bool {
            mervolin::_private::transparent_forward("is_referenceable", ::std::any::type_name::<Self>(), || <f64 as mervolin::JsonSchema>::is_referenceable(), || true)
        }
        fn schema_name() -> ::std::string::String {
            mervolin::_private::transparent_forward("schema_name", ::std::any::type_name::<Self>(), || <f64 as mervolin::JsonSchema>::schema_name(), || "Meters".to_owned())
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            mervolin::_private::transparent_forward("schema_id", ::std::any::type_name::<Self>(), || <f64 as mervolin::JsonSchema>::schema_id(), || ::std::borrow::Cow::Borrowed(::std::any::type_name::<Self>()))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <f64 as mervolin::JsonSchema>::json_schema(__gen)
        }
        fn _mervolin_private_non_optional_json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <f64 as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen)
        }
        fn _mervolin_private_is_option() -> ::std::primitive::bool {
            <f64 as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
