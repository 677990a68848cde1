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
                return mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                        one_of: ::std::option::Option::Some(::std::vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), object: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ObjectValidation {
                                properties: {
                                    let mut __props = mervolin::Map::new();
                                    __props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(::std::vec!["N".into()]), ..::std::default::Default::default()
                                    }));
                                    __props.insert("c".to_owned(), __gen.subschema_for::<Option<u8> >());
                                    __props
                                }, required: {
                                    let mut __required = mervolin::Set::new();
                                    __required.insert("t".to_owned());
                                    if!<Option<u8> as mervolin::JsonSchema>::_mervolin_private_is_option() {
                                        __required.insert("c".to_owned());
                                    }
                                    __required
                                }, ..::std::default::Default::default()
                            })), ..::std::default::Default::default()
                        }), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), object: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ObjectValidation {
                                properties: {
                                    let mut __props = mervolin::Map::new();
                                    __props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(::std::vec!["Rest".into()]), ..::std::default::Default::default()
                                    }));
                                    __props.insert("c".to_owned(), __gen.subschema_for::<()>());
                                    __props
                                }, required: {
                                    let mut __required = mervolin::Set::new();
                                    __required.insert("t".to_owned());
                                    __required
                                }, ..::std::default::Default::default()
                            })), ..::std::default::Default::default()
                        })]), ..::std::default::Default::default()
                    })), ..::std::default::Default::default()
                }), "t", "c", false);
            }
            mervolin::_private::adjacently_tagged_keys(mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    one_of: ::std::option::Option::Some(::std::vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), object: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut __props = mervolin::Map::new();
                                __props.insert("t".to_owned(), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(::std::vec!["N".into(), "n".into()]), ..::std::default::Default::default()
                                }));
                                __props.insert("c".to_owned(), __gen.subschema_for::<Option<u8> >());
                                __props
                            }, required: {
                                let mut __required = mervolin::Set::new();
                                __required.insert("t".to_owned());
                                if!<Option<u8> as mervolin::JsonSchema>::_mervolin_private_is_option() {
                                    __required.insert("c".to_owned());
                                }
                                __required
                            }, ..::std::default::Default::default()
                        })), ..::std::default::Default::default()
                    }), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), object: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ObjectValidation {
                            properties: {
                                let mut __props = mervolin::Map::new();
                                __props.insert("t".to_owned(), mervolin::_private::new_other_tag(&["N", "n"]));
                                __props.insert("c".to_owned(), __gen.subschema_for::<()>());
                                __props
                            }, required: {
                                let mut __required = mervolin::Set::new();
                                __required.insert("t".to_owned());
                                __required
                            }, ..::std::default::Default::default()
                        })), ..::std::default::Default::default()
                    })]), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            }), "t", "c", false)
        }
    };
};
