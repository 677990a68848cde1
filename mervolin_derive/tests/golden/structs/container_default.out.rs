const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Defaults {
        fn schema_name() -> std::string::String {
            "Defaults".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Defaults"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let container_default = Self::default();
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<u8>(object_validation, "a", false, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u8>(), Some(container_default.a).and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                    }
                    {
                        mervolin::_private::insert_object_property::<u32>(object_validation, "limit", false, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u32>(), Some(make_limit()).and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                    }
                    mervolin::schema::Schema::Object(schema_object)
                };
            }
            {
                let container_default = Self::default();
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<u8>(object_validation, "a", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u8>(), Some(container_default.a).and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                }
                {
                    mervolin::_private::insert_object_property::<u32>(object_validation, "limit", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<u32>(), Some(make_limit()).and_then(| d | mervolin::_mervolin_maybe_to_value!(d))));
                }
                {
                    mervolin::_private::insert_object_property::<u8>(object_validation, "hidden", true, false, mervolin::_private::metadata::add_write_only(r#gen.subschema_for::<u8>(), true));
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
