const _: () = {
    use other::path as mervolin;
    struct _MervolinSchemaWithFunction;
    #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
        fn is_referenceable() -> ::std::primitive::bool {
            false
        }
        fn schema_name() -> ::std::string::String {
            "id".to_string()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!("_MervolinSchemaWithFunction/", ::std::module_path!(), "/", "id"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            schemas::id(__gen)
        }
    }
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Id {
        fn is_referenceable() -> ::std::primitive::bool {
            mervolin::_private::transparent_forward("is_referenceable", ::std::any::type_name::<Self>(), || <_MervolinSchemaWithFunction as mervolin::JsonSchema>::is_referenceable(), || true)
        }
        fn schema_name() -> ::std::string::String {
            mervolin::_private::transparent_forward("schema_name", ::std::any::type_name::<Self>(), || <_MervolinSchemaWithFunction as mervolin::JsonSchema>::schema_name(), || "Id".to_owned())
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            mervolin::_private::transparent_forward("schema_id", ::std::any::type_name::<Self>(), || <_MervolinSchemaWithFunction as mervolin::JsonSchema>::schema_id(), || ::std::borrow::Cow::Borrowed(::std::any::type_name::<Self>()))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::json_schema(__gen)
        }
        fn _mervolin_private_non_optional_json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen)
        }
        fn _mervolin_private_is_option() -> ::std::primitive::bool {
            <_MervolinSchemaWithFunction as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
