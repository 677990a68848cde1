const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Light {
        fn schema_name() -> ::std::string::String {
            "Light".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Light"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::one_of(::std::vec![mervolin::_private::new_string_enum(&["Red", "Amber"]), mervolin::_private::metadata::add_description(mervolin::_private::new_unit_enum("Green"), "Proceed.")])
        }
    };
};
