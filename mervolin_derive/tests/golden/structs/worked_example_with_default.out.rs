const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Point {
        fn schema_name() -> ::std::string::String {
            "Point".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Point"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<i32>(__gen, __object_validation, "x", false, false);
                mervolin::_private::insert_object_property_schema::<Option<String>>(__object_validation, "y", ! __serialize, false, mervolin::_private::metadata::add_default(__gen.subschema_for::<Option<String>>(), mervolin::_mervolin_type_default_to_value!(Option<String>)));
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
