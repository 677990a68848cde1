const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl<T: mervolin::JsonSchema> mervolin::JsonSchema for Holder<T> {
        fn schema_name() -> std::string::String {
            "Fixed".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Owned(format!(std::concat!(std::module_path!(), "::", "Holder<{T}>"), T = T::schema_id()))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<T>(object_validation, "t", false, false, r#gen.subschema_for::<T>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
