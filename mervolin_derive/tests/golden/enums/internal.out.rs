const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Message {
        fn schema_name() -> ::std::string::String {
            "Message".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Message"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::one_of(::std::vec![mervolin::_private::new_internally_tagged_enum("kind", "Ping", false), mervolin::_private::metadata::add_description(mervolin::_private::new_internally_tagged_enum("kind", "Request", false), "A request.").flatten(mervolin::_private::internally_tagged_content({
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<u32>(__gen, __object_validation, "id", false, false);
                mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "body", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }, "kind")), mervolin::_private::new_internally_tagged_enum("kind", "Wrapped", false).flatten(mervolin::_private::internally_tagged_newtype_content(<Inner as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen), "kind", __gen)), mervolin::_private::new_internally_tagged_enum("kind", "Tagged", false).flatten(mervolin::_private::internally_tagged_content(<Extra as mervolin::JsonSchema>::json_schema(__gen), "kind")), mervolin::_private::new_internally_tagged_enum("kind", "Custom", false).flatten(mervolin::_private::internally_tagged_content({
                struct _MervolinSchemaWithFunction;
                #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                    fn is_referenceable() -> ::std::primitive::bool {
                        false
                    }
                    fn schema_name() -> ::std::string::String {
                        "custom".to_string()
                    }
                    fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
                        ::std::borrow::Cow::Borrowed(::std::concat!("_MervolinSchemaWithFunction/", ::std::module_path!(), "/", "custom"))
                    }
                    fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
                        schemas::custom(__gen)
                    }
                }
                <_MervolinSchemaWithFunction as mervolin::JsonSchema>::json_schema(__gen)
            }, "kind"))])
        }
    };
};
