const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl mervolin::JsonSchema for Id {
        fn schema_name() -> std::string::String {
            "Id".to_owned()
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Borrowed(std::concat!(std::module_path!(), "::", "Id"))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return r#gen.subschema_for::<u64>();
            }
            r#gen.subschema_for::<String>()
        }
        fn _mervolin_private_is_option() -> bool {
            <String as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
