const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Names {
        fn schema_name() -> ::std::string::String {
            "Names".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::core::primitive::str> {
            ::std::borrow::Cow::Borrowed(::core::concat!(::core::module_path!(), "::", "Names"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            if __gen.contract() == mervolin::generator::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: ::core::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                        one_of: ::core::option::Option::Some(::std::vec![mervolin::_private::new_internally_tagged_enum("t", "S", false).flatten(mervolin::_private::internally_tagged_content({
                            let mut __schema_object = mervolin::schema::SchemaObject {
                                instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::core::default::Default::default()
                            };
                            let __object_validation = __schema_object.object();
                            {
                                mervolin::_private::insert_object_property::<u8>(__object_validation, "x", false, false, __gen.subschema_for::<u8>());
                            }
                            mervolin::schema::Schema::Object(__schema_object)
                        }, "t")), mervolin::_private::new_internally_tagged_enum("t", "Rest", false)]), ..::core::default::Default::default()
                    })), ..::core::default::Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::core::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    one_of: ::core::option::Option::Some(::std::vec![mervolin::_private::new_internally_tagged_enum("t", "S", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut __schema_object = mervolin::schema::SchemaObject {
                            instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::core::default::Default::default()
                        };
                        let __object_validation = __schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<u8>(__object_validation, "x", false, false, __gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(__schema_object)
                    }, "t")), mervolin::_private::new_internally_tagged_enum("t", "s", false).flatten(mervolin::_private::internally_tagged_content({
                        let mut __schema_object = mervolin::schema::SchemaObject {
                            instance_type: ::core::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::core::default::Default::default()
                        };
                        let __object_validation = __schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<u8>(__object_validation, "x", false, false, __gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(__schema_object)
                    }, "t")), mervolin::_private::new_internally_tagged_other("t", &["S", "s"])]), ..::core::default::Default::default()
                })), ..::core::default::Default::default()
            })
        }
    };
};
