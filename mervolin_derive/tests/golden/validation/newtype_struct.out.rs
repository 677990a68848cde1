const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Email {
        fn schema_name() -> std::string::String {
            "Email".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Email"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema = r#gen.subschema_for::<String>();
                if let mervolin::schema::Schema::Object(schema_object) = &mut schema {
                    if schema_object.has_type(mervolin::schema::InstanceType::Array) {
                        let validation = schema_object.array();
                        validation.min_items = Some(3 as u32);
                    }
                    if schema_object.has_type(mervolin::schema::InstanceType::String) {
                        let validation = schema_object.string();
                        validation.min_length = Some(3 as u32);
                    }
                    schema_object.format = Some("email".to_string());
                }
                schema
            }
        }
    };
};
