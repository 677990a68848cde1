const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Lengths {
        fn schema_name() -> ::std::string::String {
            "Lengths".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Lengths"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<String>(__object_validation, "name", false, false, {
                    let mut __schema = __gen.subschema_for::<String>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                            let __validation = __schema_object.array();
                            __validation.min_items = ::std::option::Option::Some(1 as::std::primitive::u32);
                            __validation.max_items = ::std::option::Option::Some(10 as::std::primitive::u32);
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.min_length = ::std::option::Option::Some(1 as::std::primitive::u32);
                            __validation.max_length = ::std::option::Option::Some(10 as::std::primitive::u32);
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<Vec<u8>>(__object_validation, "code", false, false, {
                    let mut __schema = __gen.subschema_for::<Vec<u8>>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                            let __validation = __schema_object.array();
                            __validation.min_items = ::std::option::Option::Some(3 as::std::primitive::u32);
                            __validation.max_items = ::std::option::Option::Some(3 as::std::primitive::u32);
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.min_length = ::std::option::Option::Some(3 as::std::primitive::u32);
                            __validation.max_length = ::std::option::Option::Some(3 as::std::primitive::u32);
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<Vec<String>>(__object_validation, "tags", false, false, {
                    let mut __schema = __gen.subschema_for::<Vec<String>>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                            let __validation = __schema_object.array();
                            __validation.min_items = ::std::option::Option::Some(MIN as::std::primitive::u32);
                            __validation.max_items = ::std::option::Option::Some(limits::MAX as::std::primitive::u32);
                        }
                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                            let __validation = __schema_object.string();
                            __validation.min_length = ::std::option::Option::Some(MIN as::std::primitive::u32);
                            __validation.max_length = ::std::option::Option::Some(limits::MAX as::std::primitive::u32);
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<Option<u8>>(__object_validation, "plain_required", false, true, <Option<u8> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen));
                mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "untouched", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
