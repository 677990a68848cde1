const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Tag {
        fn schema_name() -> std::string::String {
            "Tag".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Tag"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return r#gen.subschema_for::<String>();
            }
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "name", false, false, r#gen.subschema_for::<String>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
