const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for S {
        fn schema_name() -> ::std::string::String {
            "S".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::core::primitive::str> {
            ::std::borrow::Cow::Borrowed(::core::concat!(::core::module_path!(), "::", "S"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::core::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::core::option::Option::Some(::std::vec![].into()), max_items: ::core::option::Option::Some(0u32), min_items: ::core::option::Option::Some(0u32), ..::core::default::Default::default()
                })), ..::core::default::Default::default()
            })
        }
    };
};
