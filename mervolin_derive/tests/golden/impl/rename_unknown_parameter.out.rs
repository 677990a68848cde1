::std::compile_error! {
    "`{T}` names no type or const parameter of `S`; the name may use `{N}`"
}
const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl<const N: usize> mervolin::JsonSchema for S<N> {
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
