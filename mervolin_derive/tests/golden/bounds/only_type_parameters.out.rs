const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl<'a, T: mervolin::JsonSchema, const N: usize> mervolin::JsonSchema for S<'a, T, N> {
        fn schema_name() -> std::string::String {
            format!("S_for_{}_and_{}", T::schema_name(), N)
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Owned(format!(std::concat!(std::module_path!(), "::", "S_for_{}_and_{}"), T::schema_id(), N))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::< &'a[T; N]>(object_validation, "t", false, false, r#gen.subschema_for::< &'a[T; N]>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
