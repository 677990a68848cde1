const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Point {
        fn schema_name() -> ::std::string::String {
            "Point".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Point"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<i32>(__gen, __object_validation, "x", false, false);
                mervolin::_private::insert_object_property::<Option<String>>(__gen, __object_validation, "y", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
