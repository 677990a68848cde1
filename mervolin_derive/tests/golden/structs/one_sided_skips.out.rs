const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Sides {
        fn schema_name() -> ::std::string::String {
            "Sides".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Sides"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<u32>(__object_validation, "computed", ! __serialize, false, mervolin::_private::metadata::add_default(mervolin::_private::metadata::add_read_only(__gen.subschema_for::<u32>(), true), mervolin::_mervolin_type_default_to_value!(u32)));
                if! __serialize {
                    mervolin::_private::insert_object_property_schema::<String>(__object_validation, "secret", false, false, mervolin::_private::metadata::add_write_only(__gen.subschema_for::<String>(), true));
                }
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
