const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Unit {
        fn schema_name() -> ::std::string::String {
            "Unit".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::core::primitive::str> {
            ::std::borrow::Cow::Borrowed(::core::concat!(::core::module_path!(), "::", "Unit"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::core::option::Option::Some(mervolin::_private::string_values({
                    static VALUES: &[&::core::primitive::str] = &["A", "A", "C"];
                    VALUES
                })), ..::core::default::Default::default()
            })
        }
    };
};
