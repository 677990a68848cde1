const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Aliased {
        fn schema_name() -> std::string::String {
            "Aliased".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Aliased"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    object_validation.additional_properties = Some(Box::new(false.into()));
                    {
                        mervolin::_private::insert_object_property::<u8>(object_validation, "a", false, false, r#gen.subschema_for::<u8>());
                    }
                    {
                        mervolin::_private::insert_object_property::<bool>(object_validation, "plain", false, false, r#gen.subschema_for::<bool>());
                    }
                    mervolin::schema::Schema::Object(schema_object)
                };
            }
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                object_validation.additional_properties = Some(Box::new(false.into()));
                let mut alias_rules = std::vec::Vec::new();
                {
                    alias_rules.push(mervolin::_private::insert_aliased_object_property::<u8>(object_validation, &["a", "b"], false, false, r#gen.subschema_for::<u8>()));
                }
                {
                    mervolin::_private::insert_object_property::<bool>(object_validation, "plain", false, false, r#gen.subschema_for::<bool>());
                }
                mervolin::_private::add_alias_rules(&mut schema_object, alias_rules);
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
