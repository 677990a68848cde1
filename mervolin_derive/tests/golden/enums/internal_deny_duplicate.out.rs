const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Dup {
        fn schema_name() -> ::std::string::String {
            "Dup".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Dup"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::any_of(::std::vec![mervolin::_private::new_internally_tagged_enum("t", "A", true).flatten(mervolin::_private::internally_tagged_content({
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                __object_validation.additional_properties = ::std::option::Option::Some(::std::boxed::Box::new(false.into()));
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "x", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }, "t")), mervolin::_private::new_internally_tagged_enum("t", "A", false)])
        }
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    };
};
