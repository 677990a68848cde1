const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Wrapped {
        fn schema_name() -> std::string::String {
            "Wrapped".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Wrapped"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::_private::new_externally_tagged_enum("Unit", r#gen.subschema_for::<u32>()), mervolin::_private::new_externally_tagged_enum("Custom", {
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
                                schemas::custom(r#gen)
                            }
                        }
                        r#gen.subschema_for::<_MervolinSchemaWithFunction>()
                    })]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
