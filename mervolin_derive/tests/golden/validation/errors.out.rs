::core::compile_error! {
    "mervolin attribute cannot contain both `equal` and `min`"
}
::core::compile_error! {
    "mervolin attribute cannot contain both `email` and `url`"
}
::core::compile_error! {
    "mervolin attribute cannot contain both `contains` and `regex`"
}
::core::compile_error! {
    "unknown item in mervolin regex attribute"
}
::core::compile_error! {
    "expected `min` to be a string or number literal, not `true`"
}
::core::compile_error! {
    "expected literal"
}
::core::compile_error! {
    "expected validate contains attribute to be a string: `contains = \"...\"`"
}
::core::compile_error! {
    "failed to parse path: `regex = \"1 +\"`"
}
::core::compile_error! {
    "duplicate mervolin attribute `inner`"
}
const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Bad {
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
