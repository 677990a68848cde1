const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl<'a> mervolin::JsonSchema for View<'a> {
        fn schema_name() -> ::std::string::String {
            "View".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "View"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::< &'a str>(__gen, __object_validation, "text", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
