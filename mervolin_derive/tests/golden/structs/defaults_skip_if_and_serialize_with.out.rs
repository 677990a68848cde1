const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Opt {
        fn schema_name() -> ::std::string::String {
            "Opt".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Opt"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<Vec<u8>>(__object_validation, "items", true, false, mervolin::_private::metadata::add_default(__gen.subschema_for::<Vec<u8>>(), {
                    let __default = <Vec<u8> as::std::default::Default>::default();
                    if Vec::is_empty(&__default) {
                        ::std::option::Option::None
                    }
                    else {
                        mervolin::_mervolin_default_to_value!(__default)
                    }
                }));
                mervolin::_private::insert_object_property_schema::<u64>(__object_validation, "id", ! __serialize, false, mervolin::_private::metadata::add_default(__gen.subschema_for::<u64>(), {
                    struct _MervolinDefaultSerialize<__T>(__T);
                    impl mervolin::_private::Serialize for _MervolinDefaultSerialize<u64> {
                        fn serialize<__S>(&self, __serializer: __S) -> ::std::result::Result<__S::Ok, __S::Error> where __S: mervolin::_private::Serializer, {
                            as_text(&self.0, __serializer)
                        }
                    }
                    ::std::option::Option::Some(<u64 as::std::default::Default>::default()).map(_MervolinDefaultSerialize)
                }.and_then(| __d | mervolin::_mervolin_maybe_to_value!(__d))));
                if __serialize {
                    mervolin::_private::insert_object_property_schema::<M>(__object_validation, "both", true, false, mervolin::_private::metadata::add_default(<M as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen), {
                        struct _MervolinDefaultSerialize<__T>(__T);
                        impl mervolin::_private::Serialize for _MervolinDefaultSerialize<Option<u8>> {
                            fn serialize<__S>(&self, __serializer: __S) -> ::std::result::Result<__S::Ok, __S::Error> where __S: mervolin::_private::Serializer, {
                                M::serialize(&self.0, __serializer)
                            }
                        }
                        {
                            let __default = <Option<u8> as::std::default::Default>::default();
                            if Option::is_none(&__default) {
                                ::std::option::Option::None
                            }
                            else {
                                ::std::option::Option::Some(__default)
                            }
                        }.map(_MervolinDefaultSerialize)
                    }.and_then(| __d | mervolin::_mervolin_maybe_to_value!(__d))));
                }
                else {
                    mervolin::_private::insert_object_property_schema::<M>(__object_validation, "both", true, true, mervolin::_private::metadata::add_default(__gen.subschema_for::<M>(), {
                        struct _MervolinDefaultSerialize<__T>(__T);
                        impl mervolin::_private::Serialize for _MervolinDefaultSerialize<Option<u8>> {
                            fn serialize<__S>(&self, __serializer: __S) -> ::std::result::Result<__S::Ok, __S::Error> where __S: mervolin::_private::Serializer, {
                                M::serialize(&self.0, __serializer)
                            }
                        }
                        {
                            let __default = <Option<u8> as::std::default::Default>::default();
                            if Option::is_none(&__default) {
                                ::std::option::Option::None
                            }
                            else {
                                ::std::option::Option::Some(__default)
                            }
                        }.map(_MervolinDefaultSerialize)
                    }.and_then(| __d | mervolin::_mervolin_maybe_to_value!(__d))));
                }
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
