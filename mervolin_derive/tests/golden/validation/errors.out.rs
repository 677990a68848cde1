::std::compile_error! {
    "mervolin attribute cannot contain both `equal` and `min`"
}
::std::compile_error! {
    "mervolin attribute cannot contain both `email` and `url`"
}
::std::compile_error! {
    "mervolin attribute cannot contain both `contains` and `regex`"
}
::std::compile_error! {
    "unknown item in mervolin regex attribute"
}
::std::compile_error! {
    "expected `min` to be a string or number literal, not `true`"
}
::std::compile_error! {
    "expected literal"
}
::std::compile_error! {
    "expected validate contains attribute to be a string: `contains = \"...\"`"
}
::std::compile_error! {
    "failed to parse path: `regex = \"1 +\"`"
}
::std::compile_error! {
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
