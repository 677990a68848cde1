const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Opt {
        fn schema_name() -> std::string::String {
            "Opt".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Opt"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<Vec<u8>>(object_validation, "items", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<Vec<u8>>(), {
                            let default = <Vec<u8>>::default();
                            if Vec::is_empty(&default) {
                                None
                            }
                            else {
                                Some(default)
                            }
                        }.and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                    }
                    {
                        mervolin::_private::insert_object_property::<u64>(object_validation, "id", false, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u64>(), {
                            struct _MervolinDefaultSerialize<T>(T);
                            impl serde::Serialize for _MervolinDefaultSerialize<u64> {
                                fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error> where S: serde::Serializer {
                                    as_text(&self.0, serializer)
                                }
                            }
                            Some(<u64>::default()).map(| d | _MervolinDefaultSerialize(d))
                        }.and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                    }
                    {
                        mervolin::_private::insert_object_property::<m>(object_validation, "both", true, false, mervolin::_private::metadata::add_default(<m as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen), {
                            struct _MervolinDefaultSerialize<T>(T);
                            impl serde::Serialize for _MervolinDefaultSerialize<Option<u8>> {
                                fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error> where S: serde::Serializer {
                                    m::serialize(&self.0, serializer)
                                }
                            }
                            {
                                let default = <Option<u8>>::default();
                                if Option::is_none(&default) {
                                    None
                                }
                                else {
                                    Some(default)
                                }
                            }.map(| d | _MervolinDefaultSerialize(d))
                        }.and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                    }
                    mervolin::schema::Schema::Object(schema_object)
                };
            }
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<Vec<u8>>(object_validation, "items", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<Vec<u8>>(), {
                        let default = <Vec<u8>>::default();
                        if Vec::is_empty(&default) {
                            None
                        }
                        else {
                            Some(default)
                        }
                    }.and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                }
                {
                    mervolin::_private::insert_object_property::<u64>(object_validation, "id", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u64>(), {
                        struct _MervolinDefaultSerialize<T>(T);
                        impl serde::Serialize for _MervolinDefaultSerialize<u64> {
                            fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error> where S: serde::Serializer {
                                as_text(&self.0, serializer)
                            }
                        }
                        Some(<u64>::default()).map(| d | _MervolinDefaultSerialize(d))
                    }.and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                }
                {
                    mervolin::_private::insert_object_property::<m>(object_validation, "both", true, true, mervolin::_private::metadata::add_default(r#gen.subschema_for::<m>(), {
                        struct _MervolinDefaultSerialize<T>(T);
                        impl serde::Serialize for _MervolinDefaultSerialize<Option<u8>> {
                            fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error> where S: serde::Serializer {
                                m::serialize(&self.0, serializer)
                            }
                        }
                        {
                            let default = <Option<u8>>::default();
                            if Option::is_none(&default) {
                                None
                            }
                            else {
                                Some(default)
                            }
                        }.map(| d | _MervolinDefaultSerialize(d))
                    }.and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
