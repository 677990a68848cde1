const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Point {
        fn schema_name() -> std::string::String {
            "Point".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Point"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                struct _MervolinSchemaWithFunction;
                impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                    fn is_referenceable() -> bool {
                        false
                    }
                    fn schema_name() -> std::string::String {
                        "point".to_string()
                    }
                    fn schema_id() -> std::borrow::Cow<'static, str> {
                        std::borrow::Cow::Borrowed(std::concat!("_MervolinSchemaWithFunction/", std::module_path!(), "/", "point"))
                    }
                    fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
                        schemas::point(r#gen)
                    }
                }
                r#gen.subschema_for::<_MervolinSchemaWithFunction>()
            }
        }
    };
};
