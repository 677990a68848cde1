const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl<T: mervolin::JsonSchema> mervolin::JsonSchema for Holder<T> {
        fn schema_name() -> ::std::string::String {
            "Fixed".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Owned(::std::format!(::std::concat!(::std::module_path!(), "::", "Holder<{T}>"), T = <T as mervolin::JsonSchema>::schema_id()))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<T>(__gen, __object_validation, "t", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
