const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Nothing {
        fn schema_name() -> ::std::string::String {
            "Nothing".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Nothing"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::std::option::Option::Some(::std::vec![].into()), max_items: ::std::option::Option::Some(0u32), min_items: ::std::option::Option::Some(0u32), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            })
        }
    };
};
