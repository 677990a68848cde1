const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Event {
        fn schema_name() -> ::std::string::String {
            "Event".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Event"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                {
                    let mut __variants = ::std::vec::Vec::new();
                    if! __serialize {
                        __variants.push(mervolin::_private::new_internally_tagged_enum("kind", "Legacy", false));
                    }
                    if __serialize {
                        __variants.push(mervolin::_private::new_internally_tagged_enum("kind", "Generated", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut __schema_object = mervolin::_private::new_object();
                            let __object_validation = __schema_object.object();
                            mervolin::_private::insert_object_property::<u64>(__gen, __object_validation, "at", false, false);
                            mervolin::schema::Schema::Object(__schema_object)
                        }, "kind")));
                    }
                    __variants.push(mervolin::_private::new_internally_tagged_enum("kind", if __serialize {
                        "Click"
                    }
                    else {
                        "click"
                    }, false).flatten(mervolin::_private::internally_tagged_content({
                        let mut __schema_object = mervolin::_private::new_object();
                        let __object_validation = __schema_object.object();
                        mervolin::_private::insert_object_property::<i32>(__gen, __object_validation, "x", false, false);
                        mervolin::schema::Schema::Object(__schema_object)
                    }, "kind")));
                    if! __serialize {
                        __variants.push(mervolin::_private::new_internally_tagged_enum("kind", "press", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut __schema_object = mervolin::_private::new_object();
                            let __object_validation = __schema_object.object();
                            mervolin::_private::insert_object_property::<i32>(__gen, __object_validation, "x", false, false);
                            mervolin::schema::Schema::Object(__schema_object)
                        }, "kind")));
                    }
                    __variants.push(if __serialize {
                        mervolin::_private::new_internally_tagged_enum("kind", "Unknown", false)
                    }
                    else {
                        mervolin::_private::new_internally_tagged_other("kind", &["Legacy", "click", "press"])
                    });
                    mervolin::_private::variants(true, __variants)
                }
            }
        }
    };
};
