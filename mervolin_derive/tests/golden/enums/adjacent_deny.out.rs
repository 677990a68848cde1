const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Adj {
        fn schema_name() -> ::std::string::String {
            "Adj".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Adj"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    one_of: ::std::option::Option::Some(::std::vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), object: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut __props = mervolin::Map::new();
                                __props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                                        static VALUES: &[&::std::primitive::str] = &["Unit"];
                                        VALUES
                                    })), ..::std::default::Default::default()
                                }));
                                __props.insert("c".to_owned(), __gen.subschema_for::<()>());
                                __props
                            }, required: {
                                let mut __required = mervolin::Set::new();
                                __required.insert("t".to_owned());
                                __required
                            }, ..::std::default::Default::default()
                        })), ..::std::default::Default::default()
                    }), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), object: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut __props = mervolin::Map::new();
                                __props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                                        static VALUES: &[&::std::primitive::str] = &["Named"];
                                        VALUES
                                    })), ..::std::default::Default::default()
                                }));
                                __props.insert("c".to_owned(), {
                                    let mut __schema_object = mervolin::schema::SchemaObject {
                                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                                    };
                                    let __object_validation = __schema_object.object();
                                    __object_validation.additional_properties = ::std::option::Option::Some(::std::boxed::Box::new(false.into()));
                                    {
                                        mervolin::_private::insert_object_property::<bool>(__object_validation, "a", false, false, __gen.subschema_for::<bool>());
                                    }
                                    mervolin::schema::Schema::Object(__schema_object)
                                });
                                __props
                            }, required: {
                                let mut __required = mervolin::Set::new();
                                __required.insert("t".to_owned());
                                __required.insert("c".to_owned());
                                __required
                            }, ..::std::default::Default::default()
                        })), ..::std::default::Default::default()
                    })]), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            }), "t", "c", true)
        }
    };
};
