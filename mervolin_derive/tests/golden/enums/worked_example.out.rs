const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Shape {
        fn schema_name() -> ::std::string::String {
            "Shape".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Shape"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::one_of(::std::vec![mervolin::_private::new_string_enum(&["Empty"]), mervolin::_private::new_externally_tagged_enum("Circle", __gen.subschema_for::<f64>())])
        }
    };
};
