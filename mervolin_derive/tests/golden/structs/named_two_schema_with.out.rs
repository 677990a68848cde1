const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Props {
        fn schema_name() -> std::string::String {
            "Props".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Props"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    struct _MervolinSchemaWithFunction;
                    impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                        fn is_referenceable() -> bool {
                            false
                        }
                        fn schema_name() -> std::string::String {
                            "custom".to_string()
                        }
                        fn schema_id() -> std::borrow::Cow<'static, str> {
                            std::borrow::Cow::Borrowed(std::concat!("_MervolinSchemaWithFunction/", std::module_path!(), "/", "custom"))
                        }
                        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
                            custom(r#gen)
                        }
                    }
                    mervolin::_private::insert_object_property::<_MervolinSchemaWithFunction>(object_validation, "a", false, false, r#gen.subschema_for::<_MervolinSchemaWithFunction>());
                }
                {
                    struct _MervolinSchemaWithFunction;
                    impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                        fn is_referenceable() -> bool {
                            false
                        }
                        fn schema_name() -> std::string::String {
                            "custom".to_string()
                        }
                        fn schema_id() -> std::borrow::Cow<'static, str> {
                            std::borrow::Cow::Borrowed(std::concat!("_MervolinSchemaWithFunction/", std::module_path!(), "/", "custom"))
                        }
                        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
                            custom(r#gen)
                        }
                    }
                    mervolin::_private::insert_object_property::<_MervolinSchemaWithFunction>(object_validation, "b", false, false, r#gen.subschema_for::<_MervolinSchemaWithFunction>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
