const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Mid {
        fn schema_name() -> std::string::String {
            "Mid".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Mid"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::deny_unknown_fields_with_flatten({
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<u8>(object_validation, "id", false, false, r#gen.subschema_for::<u8>());
                }
                mervolin::schema::Schema::Object(schema_object).flatten(mervolin::_private::json_schema_for_flatten::<Leaf>(r#gen, false))
            })
        }
        fn _mervolin_private_flatten_takes_keys() -> bool {
            false
        }
    };
};
