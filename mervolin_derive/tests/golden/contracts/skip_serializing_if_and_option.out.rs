const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Reply {
        fn schema_name() -> std::string::String {
            "Reply".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Reply"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<u32>(object_validation, "id", false, false, r#gen.subschema_for::<u32>());
                    }
                    {
                        mervolin::_private::insert_object_property::<Option<u8>>(object_validation, "plain", false, false, r#gen.subschema_for::<Option<u8>>());
                    }
                    {
                        mervolin::_private::insert_object_property::<Option<String>>(object_validation, "note", true, false, <Option<String> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen));
                    }
                    {
                        mervolin::_private::insert_object_property::<Vec<u8>>(object_validation, "tags", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<Vec<u8>>(), {
                            let __mervolin_default = <Vec<u8>>::default();
                            if Vec::is_empty(&__mervolin_default) {
                                ::core::option::Option::None
                            }
                            else {
                                mervolin::_mervolin_default_to_value!(__mervolin_default)
                            }
                        }));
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
                    mervolin::_private::insert_object_property::<u32>(object_validation, "id", false, false, r#gen.subschema_for::<u32>());
                }
                {
                    mervolin::_private::insert_object_property::<Option<u8>>(object_validation, "plain", false, false, r#gen.subschema_for::<Option<u8>>());
                }
                {
                    mervolin::_private::insert_object_property::<Option<String>>(object_validation, "note", false, false, r#gen.subschema_for::<Option<String>>());
                }
                {
                    mervolin::_private::insert_object_property::<Vec<u8>>(object_validation, "tags", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<Vec<u8>>(), {
                        let __mervolin_default = <Vec<u8>>::default();
                        if Vec::is_empty(&__mervolin_default) {
                            ::core::option::Option::None
                        }
                        else {
                            mervolin::_mervolin_default_to_value!(__mervolin_default)
                        }
                    }));
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
