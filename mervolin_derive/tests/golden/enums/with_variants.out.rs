const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Wrapped {
        fn schema_name() -> ::std::string::String {
            "Wrapped".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Wrapped"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::one_of(::std::vec![mervolin::_private::new_externally_tagged_enum("Unit", __gen.subschema_for::<u32>()), mervolin::_private::new_externally_tagged_enum("Custom", {
                struct _MervolinSchemaWithFunction;
                #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                    fn is_referenceable() -> ::std::primitive::bool {
                        false
                    }
                    fn schema_name() -> ::std::string::String {
                        "custom".to_string()
                    }
                    fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
                        ::std::borrow::Cow::Borrowed(::std::concat!("_MervolinSchemaWithFunction/", ::std::module_path!(), "/", "custom"))
                    }
                    fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
                        schemas::custom(__gen)
                    }
                }
                __gen.subschema_for::<_MervolinSchemaWithFunction>()
            })])
        }
    };
};
