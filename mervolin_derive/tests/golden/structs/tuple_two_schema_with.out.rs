const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Two {
        fn schema_name() -> ::std::string::String {
            "Two".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Two"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::std::option::Option::Some(::std::vec![{
                        struct _MervolinSchemaWithFunction;
                        #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                            fn is_referenceable() -> ::std::primitive::bool {
                                false
                            }
                            fn schema_name() -> ::std::string::String {
                                "a".to_string()
                            }
                            fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
                                ::std::borrow::Cow::Borrowed(::std::concat!("_MervolinSchemaWithFunction/", ::std::module_path!(), "/", "a"))
                            }
                            fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
                                a(__gen)
                            }
                        }
                        __gen.subschema_for::<_MervolinSchemaWithFunction>()
                    }, {
                        struct _MervolinSchemaWithFunction;
                        #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                            fn is_referenceable() -> ::std::primitive::bool {
                                false
                            }
                            fn schema_name() -> ::std::string::String {
                                "b".to_string()
                            }
                            fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
                                ::std::borrow::Cow::Borrowed(::std::concat!("_MervolinSchemaWithFunction/", ::std::module_path!(), "/", "b"))
                            }
                            fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
                                b(__gen)
                            }
                        }
                        __gen.subschema_for::<_MervolinSchemaWithFunction>()
                    }].into()), max_items: ::std::option::Option::Some(2u32), min_items: ::std::option::Option::Some(2u32), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            })
        }
    };
};
