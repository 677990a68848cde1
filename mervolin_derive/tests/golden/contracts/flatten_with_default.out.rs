const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Outer {
        fn schema_name() -> std::string::String {
            "Outer".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Outer"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return mervolin::_private::deny_unknown_fields_with_flatten({
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<u8>(object_validation, "id", false, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u8>(), Some(<u8>::default()).and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                    }
                    mervolin::schema::Schema::Object(schema_object).flatten(mervolin::_private::json_schema_for_flatten::<std::collections::BTreeMap<String, u8>>(r#gen, false))
                });
            }
            mervolin::_private::deny_unknown_fields_with_flatten({
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<u8>(object_validation, "id", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u8>(), Some(<u8>::default()).and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                }
                mervolin::schema::Schema::Object(schema_object).flatten(mervolin::_private::json_schema_for_flatten::<std::collections::BTreeMap<String, u8>>(r#gen, false))
            })
        }
        fn _mervolin_private_flatten_takes_keys() -> bool {
            false
        }
    };
};
