const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Strict {
        fn schema_name() -> std::string::String {
            "Strict".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Strict"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(mervolin::_private::string_values({
                            static VALUES: &[&::core::primitive::str] = &["Unit"];
                            VALUES
                        })), ..Default::default()
                    }), mervolin::_private::new_externally_tagged_enum("New", r#gen.subschema_for::<Inner>()), mervolin::_private::new_externally_tagged_enum("Named", {
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        object_validation.additional_properties = Some(Box::new(false.into()));
                        {
                            mervolin::_private::insert_object_property::<u8>(object_validation, "a", false, false, r#gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    })]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
