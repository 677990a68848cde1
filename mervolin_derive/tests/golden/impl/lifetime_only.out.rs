const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl<'a> mervolin::JsonSchema for View<'a> {
        fn schema_name() -> std::string::String {
            "View".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "View"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::< &'a str>(object_validation, "text", false, false, r#gen.subschema_for::< &'a str>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
