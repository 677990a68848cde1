const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Names {
        fn schema_name() -> ::std::string::String {
            "Names".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Names"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "veryTasty", false, false);
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "x", false, false);
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, if __serialize {
                    "b"
                }
                else {
                    "a"
                }, false, false);
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "type", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
