const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Outer {
        fn schema_name() -> ::std::string::String {
            "Outer".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Outer"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::deny_unknown_fields_with_flatten({
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<u8>(__object_validation, "id", ! __serialize, false, mervolin::_private::metadata::add_default(__gen.subschema_for::<u8>(), mervolin::_mervolin_type_default_to_value!(u8)));
                mervolin::schema::Schema::Object(__schema_object).flatten(mervolin::_private::json_schema_for_flatten::<std::collections::BTreeMap<String, u8>>(__gen, false))
            })
        }
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    };
};
