::std::compile_error! {
    "unknown mervolin attribute `first`"
}
::std::compile_error! {
    "unknown mervolin attribute `second`"
}
const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for S {
        fn schema_name() -> ::std::string::String {
            ::std::unreachable!()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::unreachable!()
        }
        fn json_schema(_: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            ::std::unreachable!()
        }
    };
};
