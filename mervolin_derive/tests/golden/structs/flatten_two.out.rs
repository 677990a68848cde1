const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Outer {
        fn schema_name() -> std::string::String {
            "Outer".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Outer"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<u64>(object_validation, "id", false, false, r#gen.subschema_for::<u64>());
                }
                {
                    mervolin::_private::insert_object_property::<String>(object_validation, "name", false, false, r#gen.subschema_for::<String>());
                }
                mervolin::schema::Schema::Object(schema_object).flatten(mervolin::_private::json_schema_for_flatten::<Inner>(r#gen, false)).flatten(mervolin::_private::json_schema_for_flatten::<Option<Extra>>(r#gen, false))
            }
        }
        fn _mervolin_private_flatten_takes_keys() -> bool {
            false
        }
    };
};
