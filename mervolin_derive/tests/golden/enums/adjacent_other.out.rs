const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Names {
        fn schema_name() -> ::std::string::String {
            "Names".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Names"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            if __gen.contract() == mervolin::generator::Contract::Serialize {
                return mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                        one_of: ::std::option::Option::Some(::std::vec![mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["N"]), "c", __gen.subschema_for::<Option<u8> >(), mervolin::_private::adjacent_content_required::<Option<u8> >()), mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["Rest"]), "c", __gen.subschema_for::<()>(), false)]), ..::std::default::Default::default()
                    })), ..::std::default::Default::default()
                }), "t", "c", false);
            }
            mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    one_of: ::std::option::Option::Some(::std::vec![mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(&["N", "n"]), "c", __gen.subschema_for::<Option<u8> >(), mervolin::_private::adjacent_content_required::<Option<u8> >()), mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_other_tag(&["N", "n"]), "c", __gen.subschema_for::<()>(), false)]), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            }), "t", "c", false)
        }
    };
};
