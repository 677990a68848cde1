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
                                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                                            static VALUES: &[&::std::primitive::str] = &["N"];
                                            VALUES
                                        })), ..::std::default::Default::default()
                                    }));
                                    __props.insert("c".to_owned(), __gen.subschema_for::<Option<u8> >());
                                    __props
                                }, required: {
                                    let mut __required = mervolin::Set::new();
                                    __required.insert("t".to_owned());
                                    if mervolin::_private::adjacent_content_required::<Option<u8> >() {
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
                                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                                            static VALUES: &[&::std::primitive::str] = &["Rest"];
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
                                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                                        static VALUES: &[&::std::primitive::str] = &["N", "n"];
                                        VALUES
                                    })), ..::std::default::Default::default()
                                }));
                                __props.insert("c".to_owned(), __gen.subschema_for::<Option<u8> >());
                                __props
                            }, required: {
                                let mut __required = mervolin::Set::new();
                                __required.insert("t".to_owned());
                                if mervolin::_private::adjacent_content_required::<Option<u8> >() {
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
