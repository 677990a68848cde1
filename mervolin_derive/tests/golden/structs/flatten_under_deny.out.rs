const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Mid {
        fn schema_name() -> ::std::string::String {
            "Mid".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Mid"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::deny_unknown_fields_with_flatten({
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "id", false, false);
                mervolin::schema::Schema::Object(__schema_object).flatten(mervolin::_private::json_schema_for_flatten::<Leaf>(__gen, false))
            })
        }
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    };
};
