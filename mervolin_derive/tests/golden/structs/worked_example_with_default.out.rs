const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Point {
        fn schema_name() -> std::string::String {
            "Point".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Point"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return {
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<i32>(object_validation, "x", false, false, r#gen.subschema_for::<i32>());
                    }
                    {
                        mervolin::_private::insert_object_property::<Option<String>>(object_validation, "y", false, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<Option<String>>(), mervolin::_mervolin_default_to_value!(<Option<String>>::default())));
                    }
                    mervolin::schema::Schema::Object(schema_object)
                };
            }
            {
                let mut schema_object = mervolin::schema::SchemaObject {
                    instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                };
                let object_validation = schema_object.object();
                {
                    mervolin::_private::insert_object_property::<i32>(object_validation, "x", false, false, r#gen.subschema_for::<i32>());
                }
                {
                    mervolin::_private::insert_object_property::<Option<String>>(object_validation, "y", true, false, mervolin::_private::metadata::add_default(r#gen.subschema_for::<Option<String>>(), mervolin::_mervolin_default_to_value!(<Option<String>>::default())));
                }
                mervolin::schema::Schema::Object(schema_object)
            }
        }
    };
};
