const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Point {
        fn schema_name() -> ::std::string::String {
            "Point".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Point"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::metadata::add_description(mervolin::_private::metadata::add_title({
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<i32>(__object_validation, "x", false, false, mervolin::_private::metadata::add_examples(mervolin::_private::metadata::add_deprecated(mervolin::_private::metadata::add_description(__gen.subschema_for::<i32>(), "The horizontal axis."), true), [mervolin::_serde_json::value::to_value(one()), mervolin::_serde_json::value::to_value(two())].into_iter().flatten()));
                mervolin::schema::Schema::Object(__schema_object)
            }, "Point"), "A point in space.")
        }
    };
};
