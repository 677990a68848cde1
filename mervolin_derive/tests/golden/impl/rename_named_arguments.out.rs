const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl<A: mervolin::JsonSchema, B: mervolin::JsonSchema> mervolin::JsonSchema for Pair<A, B> {
        fn schema_name() -> std::string::String {
            format!("Pair_of_{A}{A:.0}{B:.0}", A = A::schema_name(), B = B::schema_name())
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Owned(format!(std::concat!(std::module_path!(), "::", "Pair<{A},{B}>"), A = A::schema_id(), B = B::schema_id()))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<A>(object_validation, "a", false, false, r#gen.subschema_for::<A>());
                }
                {
                    mervolin::_private::insert_object_property::<B>(object_validation, "b", false, false, r#gen.subschema_for::<B>());
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
