::std::compile_error! {
    "JsonSchema_repr is for field-less enums with an integer #[repr]; derive JsonSchema for a struct"
}
const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Both {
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
