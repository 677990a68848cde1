::std::compile_error! {
    "invalid pattern: unclosed character class at offset 0"
}
::std::compile_error! {
    "invalid pattern: invalid group: `(?` is followed by `:`, `=`, `!`, `<=`, `<!` or `<name>` (inline flags such as `(?i)` are not ECMA-262) at offset 0"
}
::std::compile_error! {
    "`extend` cannot set `title`: the attribute `title` writes it"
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
