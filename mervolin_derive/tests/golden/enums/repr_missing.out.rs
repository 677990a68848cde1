::std::compile_error! {
    "JsonSchema_repr: missing #[repr(...)] attribute; add the integer type the enum is written as, as in #[repr(u8)] (one of u8, u16, u32, u64, u128, usize, i8, i16, i32, i64, i128, isize)"
}
const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for NoRepr {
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
