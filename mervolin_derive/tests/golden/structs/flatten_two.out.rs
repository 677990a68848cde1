const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Outer {
        fn schema_name() -> ::std::string::String {
            "Outer".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Outer"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<u64>(__gen, __object_validation, "id", false, false);
                mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "name", false, false);
                mervolin::schema::Schema::Object(__schema_object).flatten(mervolin::_private::json_schema_for_flatten::<Inner>(__gen, false)).flatten(mervolin::_private::json_schema_for_flatten::<Option<Extra>>(__gen, false))
            }
        }
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    };
};
