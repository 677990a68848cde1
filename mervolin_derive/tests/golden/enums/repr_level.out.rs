const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Level {
        fn schema_name() -> ::std::string::String {
            "Level".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Level"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::metadata::add_description(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Integer.into()), enum_values: ::std::option::Option::Some(mervolin::_private::integer_values({
                    static VALUES: &[u8] = &[Level::Low as u8, Level::High as u8];
                    VALUES
                })), ..::std::default::Default::default()
            }), "How loud.")
        }
    };
};
