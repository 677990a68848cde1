const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Sides {
        fn schema_name() -> std::string::String {
            "Sides".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Sides"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<u32>(object_validation, "computed", false, false, mervolin::_private::metadata::add_default(mervolin::_private::metadata::add_read_only(r#gen.subschema_for::<u32>(), true), mervolin::_mervolin_default_to_value!(<u32>::default())));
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
                    mervolin::_private::insert_object_property::<u32>(object_validation, "computed", true, false, mervolin::_private::metadata::add_default(mervolin::_private::metadata::add_read_only(r#gen.subschema_for::<u32>(), true), mervolin::_mervolin_default_to_value!(<u32>::default())));
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "secret", false, false, mervolin::_private::metadata::add_write_only(r#gen.subschema_for::<String>(), true));
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
