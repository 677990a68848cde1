const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Adj {
        fn schema_name() -> ::std::string::String {
            "Adj".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Adj"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::adjacently_tagged_keys(mervolin::_private::one_of(::std::vec![mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["Unit"]), "c", __gen.subschema_for::<()>(), false), mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["New"]), "c", __gen.subschema_for::<u8>(), mervolin::_private::adjacent_content_required::<u8>()), mervolin::_private::metadata::add_deprecated(mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["Pair"]), "c", mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::std::option::Option::Some(::std::vec![__gen.subschema_for::<u8>(), __gen.subschema_for::<String>()].into()), max_items: ::std::option::Option::Some(2u32), min_items: ::std::option::Option::Some(2u32), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            }), true), true), mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["Named"]), "c", {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<bool>(__gen, __object_validation, "a", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }, true), mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["WithUnit"]), "c", __gen.subschema_for::<u16>(), true)]), "t", "c", false)
        }
    };
};
