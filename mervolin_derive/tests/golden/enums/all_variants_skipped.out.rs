const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Gone {
        fn schema_name() -> ::std::string::String {
            "Gone".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Gone"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            if __gen.contract() == mervolin::generator::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                        static VALUES: &[&::std::primitive::str] = &["B"];
                        VALUES
                    })), ..::std::default::Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                    static VALUES: &[&::std::primitive::str] = &[];
                    VALUES
                })), ..::std::default::Default::default()
            })
        }
    };
};
