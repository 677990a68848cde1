const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Strict {
        fn schema_name() -> ::std::string::String {
            "Strict".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Strict"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                __object_validation.additional_properties = ::std::option::Option::Some(::std::boxed::Box::new(false.into()));
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "a", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
