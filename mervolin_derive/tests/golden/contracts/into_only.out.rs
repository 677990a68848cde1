const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Tag {
        fn schema_name() -> ::std::string::String {
            "Tag".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Tag"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                if __serialize {
                    __gen.subschema_for::<String>()
                }
                else {
                    {
                        let mut __schema_object = mervolin::_private::new_object();
                        let __object_validation = __schema_object.object();
                        mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "name", false, false);
                        mervolin::schema::Schema::Object(__schema_object)
                    }
                }
            }
        }
    };
};
