const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Dup {
        fn schema_name() -> std::string::String {
            "Dup".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Dup"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    any_of: Some(vec![mervolin::_private::new_internally_tagged_enum("t", "A", true).flatten(mervolin::_private::internally_tagged_content({
                        let mut schema_object = mervolin::schema::SchemaObject {
                            instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                        };
                        let object_validation = schema_object.object();
                        object_validation.additional_properties = Some(Box::new(false.into()));
                        {
                            mervolin::_private::insert_object_property::<u8>(object_validation, "x", false, false, r#gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(schema_object)
                    }, "t")), mervolin::_private::new_internally_tagged_enum("t", "A", false)]), ..Default::default()
                })), ..Default::default()
            })
        }
        fn _mervolin_private_flatten_takes_keys() -> bool {
            false
        }
    };
};
