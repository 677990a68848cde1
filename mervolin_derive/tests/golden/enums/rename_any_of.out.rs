const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Clash {
        fn schema_name() -> ::std::string::String {
            "Clash".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Clash"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            if __gen.contract() == mervolin::generator::Contract::Serialize {
                return mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                    subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                        any_of: ::std::option::Option::Some(::std::vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                                static VALUES: &[&::std::primitive::str] = &["a"];
                                VALUES
                            })), ..::std::default::Default::default()
                        }), mervolin::_private::new_externally_tagged_enum("a", __gen.subschema_for::<u8>())]), ..::std::default::Default::default()
                    })), ..::std::default::Default::default()
                });
            }
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    any_of: ::std::option::Option::Some(::std::vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                            static VALUES: &[&::std::primitive::str] = &["a"];
                            VALUES
                        })), ..::std::default::Default::default()
                    }), mervolin::_private::new_externally_tagged_enum("a", __gen.subschema_for::<u8>()), mervolin::_private::new_externally_tagged_enum("only_read", {
                        let mut __schema_object = mervolin::schema::SchemaObject {
                            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                        };
                        let __object_validation = __schema_object.object();
                        {
                            mervolin::_private::insert_object_property::<bool>(__object_validation, "value", false, false, __gen.subschema_for::<bool>());
                        }
                        mervolin::schema::Schema::Object(__schema_object)
                    })]), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            })
        }
    };
};
