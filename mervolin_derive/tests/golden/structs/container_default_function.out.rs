const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Defaults {
        fn schema_name() -> ::std::string::String {
            "Defaults".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Defaults"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __container_default = Defaults::new();
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<u8>(__object_validation, "a", ! __serialize, false, mervolin::_private::metadata::add_default(__gen.subschema_for::<u8>(), ::std::option::Option::Some(__container_default.a).and_then(| __d | mervolin::_mervolin_maybe_to_value!(__d))));
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
