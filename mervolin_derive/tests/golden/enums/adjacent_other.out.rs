const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Names {
        fn schema_name() -> ::std::string::String {
            "Names".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Names"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                mervolin::_private::adjacently_tagged_keys(mervolin::_private::one_of(::std::vec![mervolin::_private::new_adjacently_tagged_variant("t", mervolin::_private::new_string_enum(if __serialize {
                    &["N"]
                }
                else {
                    &["N", "n"]
                }), "c", __gen.subschema_for::<Option<u8> >(), mervolin::_private::adjacent_content_required::<Option<u8> >()), mervolin::_private::new_adjacently_tagged_variant("t", if __serialize {
                    mervolin::_private::new_string_enum(&["Rest"])
                }
                else {
                    mervolin::_private::new_other_tag(&["N", "n"])
                }, "c", __gen.subschema_for::<()>(), false)]), "t", "c", false)
            }
        }
    };
};
