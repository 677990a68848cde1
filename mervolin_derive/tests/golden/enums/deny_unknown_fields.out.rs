const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Strict {
        fn schema_name() -> ::std::string::String {
            "Strict".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Strict"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                subschemas: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::SubschemaValidation {
                    one_of: ::std::option::Option::Some(::std::vec![mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::String.into()), enum_values: ::std::option::Option::Some(mervolin::_private::string_values({
                            static VALUES: &[&::std::primitive::str] = &["Unit"];
                            VALUES
                        })), ..::std::default::Default::default()
                    }), mervolin::_private::new_externally_tagged_enum("New", __gen.subschema_for::<Inner>()), mervolin::_private::new_externally_tagged_enum("Named", {
                        let mut __schema_object = mervolin::schema::SchemaObject {
                            instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                        };
                        let __object_validation = __schema_object.object();
                        __object_validation.additional_properties = ::std::option::Option::Some(::std::boxed::Box::new(false.into()));
                        {
                            mervolin::_private::insert_object_property::<u8>(__object_validation, "a", false, false, __gen.subschema_for::<u8>());
                        }
                        mervolin::schema::Schema::Object(__schema_object)
                    })]), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            })
        }
    };
};
