::std::compile_error! {
    "JsonSchema_repr: must be a unit variant"
}
const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Mixed {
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
