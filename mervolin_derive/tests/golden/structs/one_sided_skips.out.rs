const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Sides {
        fn schema_name() -> ::std::string::String {
            "Sides".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Sides"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            if __gen.contract() == mervolin::generator::Contract::Serialize {
                return {
                    let mut __schema_object = mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                    };
                    let __object_validation = __schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<u32>(__object_validation, "computed", false, false, mervolin::_private::metadata::add_default(mervolin::_private::metadata::add_read_only(__gen.subschema_for::<u32>(), true), mervolin::_mervolin_default_to_value!(<u32 as::std::default::Default>::default())));
                    }
                    mervolin::schema::Schema::Object(__schema_object)
                };
            }
            {
                let mut __schema_object = mervolin::schema::SchemaObject {
                    instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Object.into()), ..::std::default::Default::default()
                };
                let __object_validation = __schema_object.object();
                {
                    mervolin::_private::insert_object_property::<u32>(__object_validation, "computed", true, false, mervolin::_private::metadata::add_default(mervolin::_private::metadata::add_read_only(__gen.subschema_for::<u32>(), true), mervolin::_mervolin_default_to_value!(<u32 as::std::default::Default>::default())));
                }
                {
                    mervolin::_private::insert_object_property::<String>(__object_validation, "secret", false, false, mervolin::_private::metadata::add_write_only(__gen.subschema_for::<String>(), true));
                }
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};
