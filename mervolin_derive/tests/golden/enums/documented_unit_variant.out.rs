const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Light {
        fn schema_name() -> std::string::String {
            "Light".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Light"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(mervolin::_private::string_values({
                            static VALUES: &[&::core::primitive::str] = &["Red", "Amber"];
                            VALUES
                        })), ..Default::default()
                    }), mervolin::_private::metadata::add_description(mervolin::_private::new_unit_enum("Green"), "Proceed.")]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
