const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl<A: mervolin::JsonSchema, B: mervolin::JsonSchema> mervolin::JsonSchema for Pair<A, B> {
        fn schema_name() -> ::std::string::String {
            ::std::format!("Pair_of_{A}{A:.0}{B:.0}", A = <A as mervolin::JsonSchema>::schema_name(), B = <B as mervolin::JsonSchema>::schema_name())
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Owned(::std::format!(::std::concat!(::std::module_path!(), "::", "Pair<{A},{B}>"), A = <A as mervolin::JsonSchema>::schema_id(), B = <B as mervolin::JsonSchema>::schema_id()))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<A>(__gen, __object_validation, "a", false, false);
                mervolin::_private::insert_object_property::<B>(__gen, __object_validation, "b", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
