const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Reply {
        fn schema_name() -> ::std::string::String {
            "Reply".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Reply"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<u32>(__gen, __object_validation, "id", false, false);
                mervolin::_private::insert_object_property::<Option<u8>>(__gen, __object_validation, "plain", false, false);
                mervolin::_private::insert_object_property_schema::<Option<String>>(__object_validation, "note", __serialize, false, if __serialize {
                    <Option<String> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen)
                }
                else {
                    __gen.subschema_for::<Option<String>>()
                });
                mervolin::_private::insert_object_property_schema::<Vec<u8>>(__object_validation, "tags", true, false, mervolin::_private::metadata::add_default(__gen.subschema_for::<Vec<u8>>(), {
                    let __default = <Vec<u8> as::std::default::Default>::default();
                    if Vec::is_empty(&__default) {
                        ::std::option::Option::None
                    }
                    else {
                        mervolin::_mervolin_default_to_value!(__default)
                    }
                }));
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
