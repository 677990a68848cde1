const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl<T> mervolin::JsonSchema for S<T> where T: Trait {
        fn is_referenceable() -> ::std::primitive::bool {
            mervolin::_private::transparent_forward("is_referenceable", ::std::any::type_name::<Self>(), || <T as mervolin::JsonSchema>::is_referenceable(), || true)
        }
        fn schema_name() -> ::std::string::String {
            mervolin::_private::transparent_forward("schema_name", ::std::any::type_name::<Self>(), || <T as mervolin::JsonSchema>::schema_name(), || "S".to_owned())
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            mervolin::_private::transparent_forward("schema_id", ::std::any::type_name::<Self>(), || <T as mervolin::JsonSchema>::schema_id(), || ::std::borrow::Cow::Borrowed(::std::any::type_name::<Self>()))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <T as mervolin::JsonSchema>::json_schema(__gen)
        }
        fn _mervolin_private_non_optional_json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <T as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen)
        }
        fn _mervolin_private_is_option() -> ::std::primitive::bool {
            <T as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
