const _: () = {
    #[automatically_derived] #[allow(deprecated, unused_braces)] impl mervolin::JsonSchema for Any {
        fn schema_name() -> ::std::string::String {
            "Any".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Any"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::any_of(::std::vec![__gen.subschema_for::<()>(), mervolin::_private::metadata::add_description(__gen.subschema_for::<f64>(), "A number."), mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()), array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::std::option::Option::Some(::std::vec![__gen.subschema_for::<String>(), __gen.subschema_for::<String>()].into()), max_items: ::std::option::Option::Some(2u32), min_items: ::std::option::Option::Some(2u32), ..::std::default::Default::default()
                })), ..::std::default::Default::default()
            }), {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<bool>(__gen, __object_validation, "a", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }, __gen.subschema_for::<u16>()])
        }
    };
};
