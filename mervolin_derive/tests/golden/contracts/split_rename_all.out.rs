const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Settings {
        fn schema_name() -> std::string::String {
            "Settings".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Settings"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<u8>(object_validation, "maxSize", false, false, r#gen.subschema_for::<u8>());
                    }
                    {
                        mervolin::_private::insert_object_property::<String>(object_validation, "fileName", false, false, r#gen.subschema_for::<String>());
                    }
                    mervolin::schema::Schema::Object(schema_object)
                };
            }
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                let mut alias_rules = std::vec::Vec::new();
                {
                    mervolin::_private::insert_object_property::<u8>(object_validation, "max-size", false, false, r#gen.subschema_for::<u8>());
                }
                {
                    alias_rules.push(mervolin::_private::insert_aliased_object_property::<String>(object_validation, &["file-name", "old"], false, false, r#gen.subschema_for::<String>()));
                }
                mervolin::_private::add_alias_rules(&mut schema_object, alias_rules);
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
