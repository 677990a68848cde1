const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Aliased {
        fn schema_name() -> ::std::string::String {
            "Aliased".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Aliased"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                __object_validation.additional_properties = ::std::option::Option::Some(::std::boxed::Box::new(false.into()));
                let mut __alias_rules = ::std::vec::Vec::new();
                if __serialize {
                    mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "a", false, false);
                }
                else {
                    __alias_rules.push(mervolin::_private::insert_aliased_object_property::<u8>(__object_validation, &["a", "b"], false, false, __gen.subschema_for::<u8>()));
                }
                mervolin::_private::insert_object_property::<bool>(__gen, __object_validation, "plain", false, false);
                mervolin::_private::add_alias_rules(&mut __schema_object, __alias_rules);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
