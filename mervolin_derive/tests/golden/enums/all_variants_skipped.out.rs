const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Gone {
        fn schema_name() -> ::std::string::String {
            "Gone".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::core::primitive::str> {
            ::std::borrow::Cow::Borrowed(::core::concat!(::core::module_path!(), "::", "Gone"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            if __gen.contract() == mervolin::generator::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(::std::vec!["B".into()]), ..::core::default::Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(::std::vec![]), ..::core::default::Default::default()
            })
        }
    };
};
