const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Note {
        fn schema_name() -> ::std::string::String {
            "Note".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Note"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::keywords::check_inline::<Self>(__gen);
            mervolin::_private::keywords::extend(mervolin::_private::metadata::add_examples(mervolin::_private::metadata::add_description({
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "id", false, false, mervolin::_private::keywords::extend(mervolin::_private::keywords::set_format(mervolin::_private::metadata::add_read_only(__gen.subschema_for::<String>(), true), "uuid"), ::std::vec![("x-order", mervolin::_private::keywords::keyword_value("x-order", &(1)))]));
                mervolin::_private::insert_object_property_schema::<f64>(__object_validation, "level", false, false, {
                    let mut __schema = mervolin::_private::metadata::add_write_only(__gen.subschema_for::<f64>(), true);
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Integer) || __schema_object.has_type(mervolin::schema::InstanceType::Number) {
                            let __validation = __schema_object.number();
                            __validation.maximum = ::std::option::Option::Some(10 as::std::primitive::f64);
                            __validation.exclusive_minimum = ::std::option::Option::Some(0 as::std::primitive::f64);
                            __validation.multiple_of = ::std::option::Option::Some(0.5 as::std::primitive::f64);
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<BTreeMap<String, u8>>(__object_validation, "tags", false, false, {
                    let mut __schema = __gen.subschema_for::<BTreeMap<String, u8>>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Object) {
                            let __validation = __schema_object.object();
                            __validation.min_properties = ::std::option::Option::Some(1 as::std::primitive::u32);
                            __validation.max_properties = ::std::option::Option::Some(MAX as::std::primitive::u32);
                        }
                    }
                    __schema
                });
                mervolin::schema::Schema::Object(__schema_object)
            }, "Doc."), [mervolin::_serde_json::value::to_value(&(Note::sample())), ::std::result::Result::<mervolin::_serde_json::Value, mervolin::_serde_json::Error>::Ok(mervolin::_serde_json::json!({
                "k": [1, null]
            })), ::std::result::Result::<mervolin::_serde_json::Value, mervolin::_serde_json::Error>::Ok(mervolin::_serde_json::json!(null))].into_iter().flatten()), ::std::vec![("x-internal", mervolin::_private::keywords::keyword_value("x-internal", &(true))), ("$comment", mervolin::_private::keywords::keyword_value("$comment", &("c")))])
        }
        fn is_referenceable() -> ::std::primitive::bool {
            false
        }
    };
};
