const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Message {
        fn schema_name() -> std::string::String {
            "Message".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Message"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::_private::new_internally_tagged_enum("kind", "Ping", false), mervolin::_private::metadata::add_description(mervolin::_private::new_internally_tagged_enum("kind", "Request", false), "A request.").flatten(mervolin::_private::internally_tagged_content({
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<u32>(object_validation, "id", false, false, r#gen.subschema_for::<u32>());
                        }
                        {
                            mervolin::_private::insert_object_property::<String>(object_validation, "body", false, false, r#gen.subschema_for::<String>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    }, "kind")), mervolin::_private::new_internally_tagged_enum("kind", "Wrapped", false).flatten(mervolin::_private::internally_tagged_newtype_content(<Inner as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen), "kind", r#gen)), mervolin::_private::new_internally_tagged_enum("kind", "Tagged", false).flatten(mervolin::_private::internally_tagged_content(<Extra as mervolin::JsonSchema>::json_schema(r#gen), "kind")), mervolin::_private::new_internally_tagged_enum("kind", "Custom", false).flatten(mervolin::_private::internally_tagged_content({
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
                        <_MervolinSchemaWithFunction as mervolin::JsonSchema>::json_schema(r#gen)
                    }, "kind"))]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
