const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Adj {
        fn schema_name() -> ::std::string::String {
            "Adj".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Adj"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::adjacently_tagged_keys(mervolin::_private::one_of(::std::vec![mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["Unit"]), "c", __gen.subschema_for::<()>(), false), mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["Named"]), "c", {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                __object_validation.additional_properties = ::std::option::Option::Some(::std::boxed::Box::new(false.into()));
                mervolin::_private::insert_object_property::<bool>(__gen, __object_validation, "a", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }, true)]), "t", "c", true)
        }
    };
};
