const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Props {
        fn schema_name() -> ::std::string::String {
            "Props".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Props"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                {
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
                            custom(__gen)
                        }
                    }
                    mervolin::_private::insert_object_property::<_MervolinSchemaWithFunction>(__gen, __object_validation, "a", false, false);
                }
                {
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
                            custom(__gen)
                        }
                    }
                    mervolin::_private::insert_object_property::<_MervolinSchemaWithFunction>(__gen, __object_validation, "b", false, false);
                }
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
