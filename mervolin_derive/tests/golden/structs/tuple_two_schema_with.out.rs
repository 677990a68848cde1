const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Two {
        fn schema_name() -> std::string::String {
            "Two".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Two"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: Some(mervolin::schema::InstanceType::Array.into()), array: Some(Box::new(mervolin::schema::ArrayValidation {
                    items: Some(vec![{
                        struct _MervolinSchemaWithFunction;
                        impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                            fn is_referenceable() -> bool {
                                false
                            }
                            fn schema_name() -> std::string::String {
                                "a".to_string()
                            }
                            fn schema_id() -> std::borrow::Cow<'static, str> {
                                std::borrow::Cow::Borrowed(std::concat!("_MervolinSchemaWithFunction/", std::module_path!(), "/", "a"))
                            }
                            fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
                                a(r#gen)
                            }
                        }
                        r#gen.subschema_for::<_MervolinSchemaWithFunction>()
                    }, {
                        struct _MervolinSchemaWithFunction;
                        impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                            fn is_referenceable() -> bool {
                                false
                            }
                            fn schema_name() -> std::string::String {
                                "b".to_string()
                            }
                            fn schema_id() -> std::borrow::Cow<'static, str> {
                                std::borrow::Cow::Borrowed(std::concat!("_MervolinSchemaWithFunction/", std::module_path!(), "/", "b"))
                            }
                            fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
                                b(r#gen)
                            }
                        }
                        r#gen.subschema_for::<_MervolinSchemaWithFunction>()
                    }].into()), max_items: Some(2u32), min_items: Some(2u32), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
