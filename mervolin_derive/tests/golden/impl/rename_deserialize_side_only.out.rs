const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl<T: mervolin::JsonSchema> mervolin::JsonSchema for X<T> {
        fn schema_name() -> std::string::String {
            format!("Y_for_{}", T::schema_name())
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Owned(format!(std::concat!(std::module_path!(), "::", "X_for_{}"), T::schema_id()))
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
