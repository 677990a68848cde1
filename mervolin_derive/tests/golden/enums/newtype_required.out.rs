const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Req {
        fn schema_name() -> ::std::string::String {
            "Req".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Req"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::one_of(::std::vec![mervolin::_private::new_externally_tagged_enum("Value", <Option<u8> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen))])
        }
    };
};
