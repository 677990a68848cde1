const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Any {
        fn schema_name() -> std::string::String {
            "Any".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Any"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    any_of: Some(vec![r#gen.subschema_for::<()>(), mervolin::_private::metadata::add_description(r#gen.subschema_for::<f64>(), "A number."), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                            items: Some(vec![r#gen.subschema_for::<String>(), r#gen.subschema_for::<String>()].into()), max_items: Some(2u32), min_items: Some(2u32), ..Default::default()
                        })), ..Default::default()
                    }), {
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<bool>(object_validation, "a", false, false, r#gen.subschema_for::<bool>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    }, r#gen.subschema_for::<u16>()]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
