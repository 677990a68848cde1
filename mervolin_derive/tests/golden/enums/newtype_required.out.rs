const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Req {
        fn schema_name() -> std::string::String {
            "Req".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Req"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: Some(Box::new(mervolin::schema::SubschemaValidation {
                    one_of: Some(vec![mervolin::_private::new_externally_tagged_enum("Value", <Option<u8> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(r#gen))]), ..Default::default()
                })), ..Default::default()
            })
        }
    };
};
