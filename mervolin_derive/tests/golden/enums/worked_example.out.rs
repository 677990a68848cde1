const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Shape {
        fn schema_name() -> ::std::string::String {
            "Shape".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::core::primitive::str> {
            ::std::borrow::Cow::Borrowed(::core::concat!(::core::module_path!(), "::", "Shape"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::core::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    one_of: ::core::option::Option::Some(::std::vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(::std::vec!["Empty".into()]), ..::core::default::Default::default()
                    }), mervolin::_private::new_externally_tagged_enum("Circle", __gen.subschema_for::<f64>())]), ..::core::default::Default::default()
                })), ..::core::default::Default::default()
            })
        }
    };
};
