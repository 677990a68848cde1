const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Id {
        fn schema_name() -> ::std::string::String {
            "Id".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Id"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                if __serialize {
                    __gen.subschema_for::<u64>()
                }
                else {
                    __gen.subschema_for::<String>()
                }
            }
        }
        fn _mervolin_private_is_option() -> ::std::primitive::bool {
            <String as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
