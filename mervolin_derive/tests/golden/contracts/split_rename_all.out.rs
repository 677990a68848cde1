const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Settings {
        fn schema_name() -> ::std::string::String {
            "Settings".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Settings"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                let mut __alias_rules = ::std::vec::Vec::new();
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, if __serialize {
                    "maxSize"
                }
                else {
                    "max-size"
                }, false, false);
                if __serialize {
                    mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "fileName", false, false);
                }
                else {
                    __alias_rules.push(mervolin::_private::insert_aliased_object_property::<String>(__object_validation, &["file-name", "old"], false, false, __gen.subschema_for::<String>()));
                }
                mervolin::_private::add_alias_rules(&mut __schema_object, __alias_rules);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
