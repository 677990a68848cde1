const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Clash {
        fn schema_name() -> std::string::String {
            "Clash".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Clash"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                        any_of: Some(vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(mervolin::_private::string_values({
                                static VALUES: &[&::core::primitive::str] = &["a"];
                                VALUES
                            })), ..Default::default()
                        }), mervolin::_private::new_externally_tagged_enum("a", r#gen.subschema_for::<u8>())]), ..Default::default()
                    })), ..Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    any_of: Some(vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(mervolin::_private::string_values({
                            static VALUES: &[&::core::primitive::str] = &["a"];
                            VALUES
                        })), ..Default::default()
                    }), mervolin::_private::new_externally_tagged_enum("a", r#gen.subschema_for::<u8>()), mervolin::_private::new_externally_tagged_enum("only_read", {
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<bool>(object_validation, "value", false, false, r#gen.subschema_for::<bool>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    })]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
