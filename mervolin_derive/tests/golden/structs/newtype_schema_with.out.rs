const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Point {
        fn schema_name() -> ::std::string::String {
            "Point".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Point"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                struct _MervolinSchemaWithFunction;
                #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                    fn is_referenceable() -> ::std::primitive::bool {
                        false
                    }
                    fn schema_name() -> ::std::string::String {
                        "point".to_string()
                    }
                    fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
                        ::std::borrow::Cow::Borrowed(::std::concat!("_MervolinSchemaWithFunction/", ::std::module_path!(), "/", "point"))
                    }
                    fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
                        schemas::point(__gen)
                    }
                }
                __gen.subschema_for::<_MervolinSchemaWithFunction>()
            }
        }
    };
};
