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
                {
                    let mut __variants = ::std::vec::Vec::new();
                    __variants.push(mervolin::_private::new_internally_tagged_enum("t", "S", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut __schema_object = mervolin::_private::new_object();
                        let __object_validation = __schema_object.object();
                        mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "x", false, false);
                        mervolin::schema::Schema::Object(__schema_object)
                    }, "t")));
                    if! __serialize {
                        __variants.push(mervolin::_private::new_internally_tagged_enum("t", "s", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut __schema_object = mervolin::_private::new_object();
                            let __object_validation = __schema_object.object();
                            mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "x", false, false);
                            mervolin::schema::Schema::Object(__schema_object)
                        }, "t")));
                    }
                    __variants.push(if __serialize {
                        mervolin::_private::new_internally_tagged_enum("t", "Rest", false)
                    }
                    else {
                        mervolin::_private::new_internally_tagged_other("t", &["S", "s"])
                    });
                    mervolin::_private::variants(true, __variants)
                }
            }
        }
    };
};
