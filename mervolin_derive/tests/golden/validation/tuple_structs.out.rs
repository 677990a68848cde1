const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Pair {
        fn schema_name() -> std::string::String {
            "Pair".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Pair"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                    items: Some(vec![{
                        let mut schema = r#gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let validation = schema_object.array();
                                validation.max_items = Some(4 as u32);
                            }
                            if schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let validation = schema_object.string();
                                validation.max_length = Some(4 as u32);
                            }
                        }
                        schema
                    }, {
                        let mut schema = r#gen.subschema_for::<i64>();
                        if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                            if schema_object.has_type(mervolin::schema::InstanceType::Integer) || schema_object.has_type(mervolin::schema::InstanceType::Number) {
                                let validation = schema_object.number();
                                validation.minimum = Some(0 as f64);
                            }
                        }
                        schema
                    }].into()), max_items: Some(2u32), min_items: Some(2u32), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
