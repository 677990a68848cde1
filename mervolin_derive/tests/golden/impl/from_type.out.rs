const _: () = {
    #[automatically_derived] #[allow(unused_braces)] impl<T: mervolin::JsonSchema> mervolin::JsonSchema for Converted<T> {
        fn schema_name() -> std::string::String {
            format!("Converted_for_{}", T::schema_name())
        }
        fn schema_id() -> std::borrow::Cow<'static, str> {
            std::borrow::Cow::Owned(format!(std::concat!(std::module_path!(), "::", "Converted_for_{}"), T::schema_id()))
        }
        fn json_schema(r#gen: &mut mervolin::r#gen::SchemaGenerator) -> mervolin::schema::Schema {
            if r#gen.contract() == mervolin::r#gen::Contract::Serialize {
                return mervolin::_private::metadata::add_description({
                    let mut schema_object = mervolin::schema::SchemaObject {
                        instance_type: Some(mervolin::schema::InstanceType::Object.into()), ..Default::default()
                    };
                    let object_validation = schema_object.object();
                    {
                        mervolin::_private::insert_object_property::<T>(object_validation, "value", false, false, r#gen.subschema_for::<T>());
                    }
                    mervolin::schema::Schema::Object(schema_object)
                }, "Read as a `Raw`.");
            }
            mervolin::_private::metadata::add_description(r#gen.subschema_for::<Raw<T> >(), "Read as a `Raw`.")
        }
        fn _mervolin_private_is_option() -> bool {
            <Raw<T> as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};
