const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Names {
        fn schema_name() -> ::std::string::String {
            "Names".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Names"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            if __gen.contract() == mervolin::generator::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                        one_of: ::std::option::Option::Some(::std::vec![mervolin::_private::new_internally_tagged_enum("t", "S", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut __schema_object = mervolin::schema::SchemaObject {
                                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                            };
                            let __object_validation = __schema_object.object();
                            {
                                mervolin::_private::insert_object_property::<u8>(__object_validation, "x", false, false, __gen.subschema_for::<u8>());
                            }
                            mervolin::schema::Schema::Object(__schema_object)
                        }, "t")), mervolin::_private::new_internally_tagged_enum("t", "Rest", false)]), ..::std::default::Default::default()
                    })), ..::std::default::Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    one_of: ::std::option::Option::Some(::std::vec![mervolin::_private::new_internally_tagged_enum("t", "S", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut __schema_object = mervolin::schema::SchemaObject {
                            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                        };
                        let __object_validation = __schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<u8>(__object_validation, "x", false, false, __gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(__schema_object)
                    }, "t")), mervolin::_private::new_internally_tagged_enum("t", "s", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut __schema_object = mervolin::schema::SchemaObject {
                            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                        };
                        let __object_validation = __schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<u8>(__object_validation, "x", false, false, __gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(__schema_object)
                    }, "t")), mervolin::_private::new_internally_tagged_other("t", &["S", "s"])]), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            })
        }
    };
};
