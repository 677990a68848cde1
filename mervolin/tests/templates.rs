//! Impls written by hand exactly as `#[derive(JsonSchema)]` writes them, for every shape of
//! generated code. They pin the runtime surface the derive targets: they must compile unchanged
//! in a user crate, and the schemas they build must accept what serde writes for the type.
//!
//! Attributes that only the derive understands (`validate(...)`, `mervolin(...)`) are written
//! as `//@ #[...]` comments where the attribute would stand. `check_templates.py` (run by the
//! C++ test suite) feeds each type, with those lines uncommented, to the derive and checks that
//! the impl after it is what the derive writes; `make golden-update` rewrites the impls.

// The templates end each impl with `;` inside the constant block, and write casts and closures
// that hold for any field type.
#![allow(redundant_semicolons)]
#![allow(clippy::unnecessary_cast, clippy::redundant_closure, clippy::default_constructed_unit_structs)]

mod support;

use serde::{Deserialize, Serialize};
use serde_json::json;
use std::collections::HashMap;
use support::{schema_json, Batch};

// Keys and names in sorted order, whatever order the `preserve_order` feature keeps.
fn sorted_keys(value: &serde_json::Value) -> Vec<String> {
    let mut keys: Vec<String> = value.as_object().unwrap().keys().cloned().collect();
    keys.sort();
    keys
}

fn sorted_strings(value: &serde_json::Value) -> Vec<String> {
    let mut names: Vec<String> = value.as_array().unwrap().iter().map(|v| v.as_str().unwrap().to_owned()).collect();
    names.sort();
    names
}

// ---- Impl assembly: simple, positional, named-argument and transparent forms ----

#[derive(Serialize, Deserialize)]
pub struct Point {
    x: i32,
    #[serde(default)]
    y: Option<String>,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Point {
        fn schema_name() -> ::std::string::String {
            "Point".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Point"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<i32>(__gen, __object_validation, "x", false, false);
                mervolin::_private::insert_object_property_schema::<Option<String>>(
                    __object_validation,
                    "y",
                    !__serialize,
                    false,
                    mervolin::_private::metadata::add_default(
                        __gen.subschema_for::<Option<String>>(),
                        mervolin::_mervolin_type_default_to_value!(Option<String>),
                    ),
                );
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[test]
fn named_struct_with_default() {
    assert_eq!(
        schema_json::<Point>(),
        json!({
            "$schema": "http://json-schema.org/draft-07/schema#",
            "title": "Point",
            "type": "object",
            "properties": {
                "x": {"type": "integer", "format": "int32", "minimum": i32::MIN, "maximum": i32::MAX},
                "y": {"type": ["string", "null"], "default": null}
            },
            "required": ["x"]
        })
    );
    let mut b = Batch::new();
    b.of::<Point>("Point")
        .accept(Point { x: 1, y: None })
        .accept(Point { x: -1, y: Some("a".into()) })
        .accept(json!({"x": 1}))
        .reject_all([json!({"y": "a"}), json!({"x": "1"}), json!({"x": 1, "y": 2})]);
    b.check();
}

#[derive(Serialize, Deserialize)]
pub struct Wrapper<T> {
    value: T,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl<T: mervolin::JsonSchema> mervolin::JsonSchema for Wrapper<T> {
        fn schema_name() -> ::std::string::String {
            ::std::format!("Wrapper_for_{}", <T as mervolin::JsonSchema>::schema_name())
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Owned(::std::format!(
                ::std::concat!(::std::module_path!(), "::", "Wrapper_for_{}"),
                <T as mervolin::JsonSchema>::schema_id()
            ))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<T>(__gen, __object_validation, "value", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

//@ #[serde(rename = "Pair_of_{A}")]
#[derive(Serialize, Deserialize)]
pub struct Pair<A, B> {
    a: A,
    b: B,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl<A: mervolin::JsonSchema, B: mervolin::JsonSchema> mervolin::JsonSchema for Pair<A, B> {
        fn schema_name() -> ::std::string::String {
            ::std::format!(
                "Pair_of_{A}{A:.0}{B:.0}",
                A = <A as mervolin::JsonSchema>::schema_name(),
                B = <B as mervolin::JsonSchema>::schema_name()
            )
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Owned(::std::format!(
                ::std::concat!(::std::module_path!(), "::", "Pair<{A},{B}>"),
                A = <A as mervolin::JsonSchema>::schema_id(),
                B = <B as mervolin::JsonSchema>::schema_id()
            ))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<A>(__gen, __object_validation, "a", false, false);
                mervolin::_private::insert_object_property::<B>(__gen, __object_validation, "b", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

pub struct Arr<T, const N: usize> {
    //@ #[serde(rename = "items")]
    _items: [T; N],
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl<T: mervolin::JsonSchema, const N: usize> mervolin::JsonSchema for Arr<T, N> {
        fn schema_name() -> ::std::string::String {
            ::std::format!("Arr_for_{}_and_{}", <T as mervolin::JsonSchema>::schema_name(), N)
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Owned(::std::format!(
                ::std::concat!(::std::module_path!(), "::", "Arr_for_{}_and_{}"),
                <T as mervolin::JsonSchema>::schema_id(),
                N
            ))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<[T; N]>(__gen, __object_validation, "items", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[derive(Serialize, Deserialize)]
#[serde(transparent)]
pub struct Meters(f64);

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Meters {
        fn is_referenceable() -> ::std::primitive::bool {
            mervolin::_private::transparent_forward(
                "is_referenceable",
                ::std::any::type_name::<Self>(),
                || <f64 as mervolin::JsonSchema>::is_referenceable(),
                || true,
            )
        }
        fn schema_name() -> ::std::string::String {
            mervolin::_private::transparent_forward(
                "schema_name",
                ::std::any::type_name::<Self>(),
                || <f64 as mervolin::JsonSchema>::schema_name(),
                || "Meters".to_owned(),
            )
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            mervolin::_private::transparent_forward(
                "schema_id",
                ::std::any::type_name::<Self>(),
                || <f64 as mervolin::JsonSchema>::schema_id(),
                || ::std::borrow::Cow::Borrowed(::std::any::type_name::<Self>()),
            )
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            <f64 as mervolin::JsonSchema>::json_schema(__gen)
        }
        fn _mervolin_private_non_optional_json_schema(
            __gen: &mut mervolin::generator::SchemaGenerator,
        ) -> mervolin::schema::Schema {
            <f64 as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen)
        }
        fn _mervolin_private_is_option() -> ::std::primitive::bool {
            <f64 as mervolin::JsonSchema>::_mervolin_private_is_option()
        }
    };
};

mod reexport {
    pub use mervolin as runtime;
}

//@ #[mervolin(crate = "crate::reexport::runtime")]
#[derive(Serialize, Deserialize)]
pub struct Aliased {
    #[serde(default)]
    n: u8,
}

const _: () = {
    use crate::reexport::runtime as mervolin;
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Aliased {
        fn schema_name() -> ::std::string::String {
            "Aliased".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Aliased"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<u8>(
                    __object_validation,
                    "n",
                    !__serialize,
                    false,
                    mervolin::_private::metadata::add_default(
                        __gen.subschema_for::<u8>(),
                        mervolin::_mervolin_type_default_to_value!(u8),
                    ),
                );
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[test]
fn names_and_ids_of_generic_forms() {
    use mervolin::JsonSchema;
    assert_eq!(Wrapper::<u8>::schema_name(), "Wrapper_for_uint8");
    assert_eq!(Wrapper::<u8>::schema_id(), "templates::Wrapper_for_uint8");
    assert_eq!(Pair::<u8, String>::schema_name(), "Pair_of_uint8");
    assert_eq!(Arr::<bool, 3>::schema_name(), "Arr_for_Boolean_and_3");
    assert_eq!(Arr::<bool, 3>::schema_id(), "templates::Arr_for_Boolean_and_3");
    assert_eq!(Meters::schema_name(), "double");
    assert!(!Meters::is_referenceable());

    // Two instantiations, two definitions.
    let root = schema_json::<(Wrapper<u8>, Wrapper<String>, Pair<u8, String>, Meters)>();
    assert_eq!(sorted_keys(&root["definitions"]), ["Pair_of_uint8", "Wrapper_for_String", "Wrapper_for_uint8"]);
    assert_eq!(root["items"][3], json!({"type": "number", "format": "double"}));
    assert_eq!(schema_json::<Arr<u8, 2>>()["properties"]["items"]["maxItems"], 2);
    assert_eq!(schema_json::<Aliased>()["properties"]["n"]["default"], 0);

    let mut b = Batch::new();
    b.of::<(Wrapper<u8>, Pair<u8, bool>, Meters)>("generic tuple")
        .accept((Wrapper { value: 1u8 }, Pair { a: 2u8, b: true }, Meters(1.5)))
        .reject(json!([{"value": 256}, {"a": 1, "b": true}, 1.5]))
        .reject(json!([{"value": 1}, {"a": 1, "b": 1}, 1.5]));
    b.of::<Aliased>("Aliased").accept(Aliased { n: 3 }).accept(json!({})).reject(json!({"n": -1}));
    b.check();
}

// ---- Simple structs: unit, newtype with validation, tuple, empty tuple, schema_with ----

/// A marker.
#[derive(Serialize, Deserialize)]
pub struct Marker;

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Marker {
        fn schema_name() -> ::std::string::String {
            "Marker".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Marker"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::metadata::add_description(__gen.subschema_for::<()>(), "A marker.")
        }
    };
};

#[derive(Serialize, Deserialize)]
pub struct Id(
    //@ #[validate(range(min = 1))]
    u64,
);

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Id {
        fn schema_name() -> ::std::string::String {
            "Id".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Id"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema = __gen.subschema_for::<u64>();
                if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                    if __schema_object.has_type(mervolin::schema::InstanceType::Integer)
                        || __schema_object.has_type(mervolin::schema::InstanceType::Number)
                    {
                        let __validation = __schema_object.number();
                        __validation.minimum = ::std::option::Option::Some(1 as ::std::primitive::f64);
                    }
                }
                __schema
            }
        }
    };
};

#[allow(dead_code)]
#[derive(Serialize, Deserialize)]
pub struct Triple(u8, #[serde(skip)] String, bool);

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Triple {
        fn schema_name() -> ::std::string::String {
            "Triple".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Triple"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()),
                array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::std::option::Option::Some(
                        ::std::vec![__gen.subschema_for::<u8>(), __gen.subschema_for::<bool>()].into(),
                    ),
                    max_items: ::std::option::Option::Some(2u32),
                    min_items: ::std::option::Option::Some(2u32),
                    ..::std::default::Default::default()
                })),
                ..::std::default::Default::default()
            })
        }
    };
};

#[derive(Serialize, Deserialize)]
pub struct Nothing();

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Nothing {
        fn schema_name() -> ::std::string::String {
            "Nothing".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Nothing"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()),
                array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                    items: ::std::option::Option::Some(::std::vec![].into()),
                    max_items: ::std::option::Option::Some(0u32),
                    min_items: ::std::option::Option::Some(0u32),
                    ..::std::default::Default::default()
                })),
                ..::std::default::Default::default()
            })
        }
    };
};

mod schemas {
    use mervolin::schema::{InstanceType, Schema, SchemaObject};

    /// "x,y" as text.
    pub fn point(_gen: &mut mervolin::gen::SchemaGenerator) -> Schema {
        let mut schema = SchemaObject {
            instance_type: Some(InstanceType::String.into()),
            ..Default::default()
        };
        schema.string().pattern = Some("^-?[0-9]+,-?[0-9]+$".to_owned());
        schema.into()
    }
}

#[derive(Serialize, Deserialize)]
pub struct Coord(
    //@ #[mervolin(schema_with = "schemas::point")]
    String,
);

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Coord {
        fn schema_name() -> ::std::string::String {
            "Coord".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Coord"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                struct _MervolinSchemaWithFunction;
                #[allow(deprecated, unused_braces)]
                impl mervolin::JsonSchema for _MervolinSchemaWithFunction {
                    fn is_referenceable() -> ::std::primitive::bool {
                        false
                    }
                    fn schema_name() -> ::std::string::String {
                        "point".to_string()
                    }
                    fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
                        ::std::borrow::Cow::Borrowed(::std::concat!(
                            "_MervolinSchemaWithFunction/",
                            ::std::module_path!(),
                            "/",
                            "point"
                        ))
                    }
                    fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
                        schemas::point(__gen)
                    }
                }
                __gen.subschema_for::<_MervolinSchemaWithFunction>()
            }
        }
    };
};

#[test]
fn simple_structs() {
    assert_eq!(
        schema_json::<Marker>(),
        json!({"$schema": "http://json-schema.org/draft-07/schema#", "title": "Marker", "description": "A marker.", "type": "null"})
    );
    assert_eq!(schema_json::<Id>()["minimum"], 1);
    assert_eq!(schema_json::<Nothing>()["maxItems"], 0);

    let mut b = Batch::new();
    b.of::<Marker>("Marker").accept(Marker).reject(json!({}));
    b.of::<Id>("Id").accept(Id(1)).reject_all([0, -1]);
    b.of::<Triple>("Triple")
        .accept(Triple(1, "skipped".into(), true))
        .reject_all([json!([1, "s", true]), json!([1]), json!([256, true])]);
    b.of::<Nothing>("Nothing").accept(Nothing()).reject(json!([1]));
    b.of::<Coord>("Coord").accept(Coord("1,-2".into())).reject_all(["1;2", "x"]);
    b.of::<Vec<Coord>>("Vec<Coord>").accept(vec![Coord("0,0".into())]);
    b.check();
}

// ---- Named structs: container default, defaults, skips, flatten, deny_unknown_fields ----

fn make_limit() -> u32 {
    10
}

// Written at most 5.
fn clamp_level<S: serde::Serializer>(level: &u8, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_u8((*level).min(5))
}

impl Default for Settings {
    fn default() -> Self {
        Settings { name: "main".into(), limit: 3, tags: Vec::new(), level: 9, _cache: 0 }
    }
}

#[derive(Serialize, Deserialize)]
#[serde(default)]
pub struct Settings {
    name: String,
    #[serde(default = "make_limit")]
    limit: u32,
    #[serde(skip_serializing_if = "Vec::is_empty")]
    tags: Vec<String>,
    #[serde(serialize_with = "clamp_level")]
    level: u8,
    #[serde(skip)]
    _cache: u8,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Settings {
        fn schema_name() -> ::std::string::String {
            "Settings".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Settings"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __container_default = <Self as ::std::default::Default>::default();
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<String>(
                    __object_validation,
                    "name",
                    !__serialize,
                    false,
                    mervolin::_private::metadata::add_default(
                        __gen.subschema_for::<String>(),
                        ::std::option::Option::Some(__container_default.name)
                            .and_then(|__d| mervolin::_mervolin_maybe_to_value!(__d)),
                    ),
                );
                mervolin::_private::insert_object_property_schema::<u32>(
                    __object_validation,
                    "limit",
                    !__serialize,
                    false,
                    mervolin::_private::metadata::add_default(
                        __gen.subschema_for::<u32>(),
                        ::std::option::Option::Some(make_limit())
                            .and_then(|__d| mervolin::_mervolin_maybe_to_value!(__d)),
                    ),
                );
                mervolin::_private::insert_object_property_schema::<Vec<String>>(
                    __object_validation,
                    "tags",
                    true,
                    false,
                    mervolin::_private::metadata::add_default(
                        __gen.subschema_for::<Vec<String>>(),
                        {
                            let __default = __container_default.tags;
                            if Vec::is_empty(&__default) {
                                ::std::option::Option::None
                            } else {
                                ::std::option::Option::Some(__default)
                            }
                        }
                        .and_then(|__d| mervolin::_mervolin_maybe_to_value!(__d)),
                    ),
                );
                mervolin::_private::insert_object_property_schema::<u8>(
                    __object_validation,
                    "level",
                    !__serialize,
                    false,
                    mervolin::_private::metadata::add_default(
                        __gen.subschema_for::<u8>(),
                        {
                            struct _MervolinDefaultSerialize<__T>(__T);
                            impl mervolin::_private::Serialize for _MervolinDefaultSerialize<u8> {
                                fn serialize<__S>(
                                    &self,
                                    __serializer: __S,
                                ) -> ::std::result::Result<__S::Ok, __S::Error>
                                where
                                    __S: mervolin::_private::Serializer,
                                {
                                    clamp_level(&self.0, __serializer)
                                }
                            }
                            ::std::option::Option::Some(__container_default.level).map(_MervolinDefaultSerialize)
                        }
                        .and_then(|__d| mervolin::_mervolin_maybe_to_value!(__d)),
                    ),
                );
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

// `secret` is never written, `computed` never read (it gets its type's default).
#[allow(dead_code)]
#[derive(Serialize, Deserialize)]
pub struct Account {
    #[serde(skip_serializing)]
    secret: String,
    #[serde(skip_deserializing)]
    computed: u32,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Account {
        fn schema_name() -> ::std::string::String {
            "Account".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Account"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                if !__serialize {
                    mervolin::_private::insert_object_property_schema::<String>(
                        __object_validation,
                        "secret",
                        false,
                        false,
                        mervolin::_private::metadata::add_write_only(__gen.subschema_for::<String>(), true),
                    );
                }
                mervolin::_private::insert_object_property_schema::<u32>(
                    __object_validation,
                    "computed",
                    !__serialize,
                    false,
                    mervolin::_private::metadata::add_default(
                        mervolin::_private::metadata::add_read_only(__gen.subschema_for::<u32>(), true),
                        mervolin::_mervolin_type_default_to_value!(u32),
                    ),
                );
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[test]
fn property_defaults_and_skips() {
    let settings = schema_json::<Settings>();
    let props = &settings["properties"];
    assert_eq!(props["name"]["default"], "main");
    assert_eq!(props["limit"]["default"], 10);
    // The empty default is one serde would not write: no default stated.
    assert!(props["tags"].get("default").is_none());
    // The default as the field's serialize function writes it.
    assert_eq!(props["level"]["default"], 5);
    assert!(props.get("_cache").is_none());
    assert!(settings.get("required").is_none());

    let account = schema_json::<Account>();
    assert_eq!(account["properties"]["secret"]["writeOnly"], true);
    assert_eq!(account["properties"]["computed"], json!({
        "type": "integer", "format": "uint32", "minimum": 0, "maximum": u32::MAX, "readOnly": true, "default": 0
    }));
    assert_eq!(account["required"], json!(["secret"]));

    let mut b = Batch::new();
    b.of::<Settings>("Settings")
        .accept(Settings::default())
        .accept(Settings { tags: vec!["a".into()], ..Default::default() })
        .accept(json!({}))
        .reject_all([json!({"limit": -1}), json!({"tags": "a"})]);
    // What is read, not what is written: `secret` is needed to read an account.
    b.of::<Account>("Account").accept(json!({"secret": "s"})).reject(json!({"computed": 1}));
    b.check();
}

#[derive(Serialize, Deserialize)]
pub struct Inner {
    label: String,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Inner {
        fn schema_name() -> ::std::string::String {
            "Inner".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Inner"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "label", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[derive(Serialize, Deserialize)]
pub struct Extra {
    note: String,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Extra {
        fn schema_name() -> ::std::string::String {
            "Extra".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Extra"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "note", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[derive(Serialize, Deserialize)]
pub struct Outer {
    id: u32,
    #[serde(flatten)]
    inner: Inner,
    #[serde(flatten)]
    extra: Option<Extra>,
    //@ #[validate(required)]
    must: Option<String>,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Outer {
        fn schema_name() -> ::std::string::String {
            "Outer".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Outer"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<u32>(__gen, __object_validation, "id", false, false);
                mervolin::_private::insert_object_property_schema::<Option<String>>(
                    __object_validation,
                    "must",
                    false,
                    true,
                    <Option<String> as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen),
                );
                mervolin::schema::Schema::Object(__schema_object)
                    .flatten(mervolin::_private::json_schema_for_flatten::<Inner>(__gen, false))
                    .flatten(mervolin::_private::json_schema_for_flatten::<Option<Extra>>(
                        __gen, false,
                    ))
            }
        }
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    };
};

// #[serde(deny_unknown_fields)], with a flattened map of the other keys allowed as numbers.
#[derive(Serialize, Deserialize)]
pub struct Bag {
    name: String,
    #[serde(flatten)]
    rest: HashMap<String, u8>,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Bag {
        fn schema_name() -> ::std::string::String {
            "Bag".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Bag"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<String>(__gen, __object_validation, "name", false, false);
                mervolin::schema::Schema::Object(__schema_object).flatten(
                    mervolin::_private::json_schema_for_flatten::<HashMap<String, u8>>(__gen, false),
                )
            }
        }
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    };
};

#[derive(Serialize, Deserialize)]
#[serde(deny_unknown_fields)]
pub struct Strict {
    a: u8,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Strict {
        fn schema_name() -> ::std::string::String {
            "Strict".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Strict"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                __object_validation.additional_properties =
                    ::std::option::Option::Some(::std::boxed::Box::new(false.into()));
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "a", false, false);
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[test]
fn flatten_required_and_unknown_fields() {
    let outer = schema_json::<Outer>();
    assert_eq!(sorted_strings(&outer["required"]), ["id", "label", "must"]);
    assert_eq!(outer["properties"]["must"], json!({"type": "string"}));
    assert_eq!(outer["properties"]["note"], json!({"type": "string"}));
    // Flattened types are merged inline, not stored.
    assert!(outer.get("definitions").is_none());

    let mut b = Batch::new();
    b.of::<Outer>("Outer")
        .accept(Outer { id: 1, inner: Inner { label: "l".into() }, extra: None, must: Some("m".into()) })
        .accept(Outer { id: 1, inner: Inner { label: "l".into() }, extra: Some(Extra { note: "n".into() }), must: Some("m".into()) })
        .reject_all([
            json!({"id": 1, "must": "m"}),
            json!({"id": 1, "label": "l", "must": null}),
            json!({"id": 1, "label": "l", "must": "m", "note": 1}),
        ]);
    b.of::<Bag>("Bag")
        .accept(Bag { name: "n".into(), rest: HashMap::from([("k".to_owned(), 1u8)]) })
        .reject_all([json!({"name": "n", "k": "v"}), json!({"k": 1})]);
    b.of::<Strict>("Strict").accept(Strict { a: 1 }).reject(json!({"a": 1, "b": 2}));
    b.check();
}

// ---- Externally tagged enums ----

#[derive(Serialize, Deserialize)]
pub enum Shape {
    Empty,
    Circle(f64),
    /// Four equal sides.
    Square,
    Rect { w: f64, h: f64 },
    Pair(u8, u8),
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Shape {
        fn schema_name() -> ::std::string::String {
            "Shape".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Shape"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::one_of(::std::vec![
                mervolin::_private::new_string_enum(&["Empty"]),
                mervolin::_private::new_externally_tagged_enum("Circle", __gen.subschema_for::<f64>()),
                mervolin::_private::metadata::add_description(
                    mervolin::_private::new_unit_enum("Square"),
                    "Four equal sides."
                ),
                mervolin::_private::new_externally_tagged_enum("Rect", {
                    let mut __schema_object = mervolin::_private::new_object();
                    let __object_validation = __schema_object.object();
                    mervolin::_private::insert_object_property::<f64>(__gen, __object_validation, "w", false, false);
                    mervolin::_private::insert_object_property::<f64>(__gen, __object_validation, "h", false, false);
                    mervolin::schema::Schema::Object(__schema_object)
                }),
                mervolin::_private::new_externally_tagged_enum(
                    "Pair",
                    mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                        instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Array.into()),
                        array: ::std::option::Option::Some(::std::boxed::Box::new(mervolin::schema::ArrayValidation {
                            items: ::std::option::Option::Some(
                                ::std::vec![__gen.subschema_for::<u8>(), __gen.subschema_for::<u8>()].into()
                            ),
                            max_items: ::std::option::Option::Some(2u32),
                            min_items: ::std::option::Option::Some(2u32),
                            ..::std::default::Default::default()
                        })),
                        ..::std::default::Default::default()
                    })
                )
            ])
        }
    };
};

// A flattened externally tagged enum: its variant key sits beside the container's fields.
#[derive(Serialize, Deserialize)]
pub struct Job {
    id: u8,
    #[serde(flatten)]
    shape: Shape,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Job {
        fn schema_name() -> ::std::string::String {
            "Job".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Job"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property::<u8>(__gen, __object_validation, "id", false, false);
                mervolin::schema::Schema::Object(__schema_object)
                    .flatten(mervolin::_private::json_schema_for_flatten::<Shape>(__gen, false))
            }
        }
        fn _mervolin_private_flatten_takes_keys() -> ::std::primitive::bool {
            false
        }
    };
};

#[test]
fn externally_tagged_enum() {
    let shape = schema_json::<Shape>();
    let one_of = shape["oneOf"].as_array().unwrap();
    assert_eq!(one_of[0], json!({"type": "string", "enum": ["Empty"]}));
    assert_eq!(
        one_of[1],
        json!({
            "type": "object",
            "properties": {"Circle": {"type": "number", "format": "double"}},
            "required": ["Circle"],
            "additionalProperties": false
        })
    );
    assert_eq!(one_of[2], json!({"description": "Four equal sides.", "type": "string", "enum": ["Square"]}));

    let mut b = Batch::new();
    b.of::<Shape>("Shape")
        .accept_all([Shape::Empty, Shape::Circle(1.0), Shape::Square, Shape::Rect { w: 1.0, h: 2.0 }, Shape::Pair(1, 2)])
        .reject_all([
            json!("Circle"),
            json!({"Circle": "x"}),
            json!({"Circle": 1.0, "Square": null}),
            json!({"Rect": {"w": 1.0}}),
            json!({"Pair": [1, 2, 3]}),
        ]);
    b.of::<Job>("Job")
        .accept_all([Job { id: 1, shape: Shape::Circle(2.0) }, Job { id: 2, shape: Shape::Pair(1, 1) }])
        .reject_all([json!({"id": 1}), json!({"id": 1, "Circle": "x"})]);
    b.check();
}

// ---- Internally, adjacently and untagged enums ----

#[derive(Serialize, Deserialize)]
#[serde(tag = "kind")]
pub enum Event {
    Start,
    /// Moved by `x`.
    Move { x: i32 },
    Data(Inner),
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Event {
        fn schema_name() -> ::std::string::String {
            "Event".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Event"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::one_of(::std::vec![
                mervolin::_private::new_internally_tagged_enum("kind", "Start", false),
                mervolin::_private::metadata::add_description(
                    mervolin::_private::new_internally_tagged_enum("kind", "Move", false),
                    "Moved by `x`."
                )
                .flatten(mervolin::_private::internally_tagged_content(
                    {
                        let mut __schema_object = mervolin::_private::new_object();
                        let __object_validation = __schema_object.object();
                        mervolin::_private::insert_object_property::<i32>(
                            __gen,
                            __object_validation,
                            "x",
                            false,
                            false,
                        );
                        mervolin::schema::Schema::Object(__schema_object)
                    },
                    "kind"
                )),
                mervolin::_private::new_internally_tagged_enum("kind", "Data", false).flatten(
                    mervolin::_private::internally_tagged_newtype_content(
                        <Inner as mervolin::JsonSchema>::_mervolin_private_non_optional_json_schema(__gen),
                        "kind",
                        __gen
                    )
                )
            ])
        }
    };
};

#[derive(Serialize, Deserialize)]
#[serde(tag = "t", content = "c", deny_unknown_fields)]
pub enum Msg {
    Ping,
    Text(String),
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Msg {
        fn schema_name() -> ::std::string::String {
            "Msg".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Msg"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::adjacently_tagged_keys(
                mervolin::_private::one_of(::std::vec![
                    mervolin::_private::new_adjacently_tagged_variant(
                        "t",
                        mervolin::_private::new_string_enum(&["Ping"]),
                        "c",
                        __gen.subschema_for::<()>(),
                        false
                    ),
                    mervolin::_private::new_adjacently_tagged_variant(
                        "t",
                        mervolin::_private::new_string_enum(&["Text"]),
                        "c",
                        __gen.subschema_for::<String>(),
                        mervolin::_private::adjacent_content_required::<String>()
                    )
                ]),
                "t",
                "c",
                true,
            )
        }
    };
};

#[derive(Serialize, Deserialize)]
#[serde(untagged)]
pub enum Loose {
    Num(u8),
    Text(String),
    Nothing,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Loose {
        fn schema_name() -> ::std::string::String {
            "Loose".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Loose"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::any_of(::std::vec![
                __gen.subschema_for::<u8>(),
                __gen.subschema_for::<String>(),
                __gen.subschema_for::<()>()
            ])
        }
    };
};

// Without variants nothing can be read.
#[derive(Serialize, Deserialize)]
#[serde(tag = "kind")]
pub enum Never {}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Never {
        fn schema_name() -> ::std::string::String {
            "Never".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Never"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Bool(false)
        }
    };
};

#[test]
fn other_enum_representations() {
    let event = schema_json::<Event>();
    assert_eq!(
        event["oneOf"][1],
        json!({
            "description": "Moved by `x`.",
            "type": "object",
            "properties": {
                "kind": {"type": "string", "enum": ["Move"]},
                "x": {"type": "integer", "format": "int32", "minimum": i32::MIN, "maximum": i32::MAX}
            },
            "required": ["kind", "x"]
        })
    );

    let mut b = Batch::new();
    b.of::<Event>("Event")
        .accept_all([Event::Start, Event::Move { x: -3 }, Event::Data(Inner { label: "l".into() })])
        .reject_all([json!({"kind": "Move"}), json!({"kind": "Other"}), json!({"kind": "Data"}), json!("Start")]);
    b.of::<Msg>("Msg")
        .accept_all([Msg::Ping, Msg::Text("hi".into())])
        .reject_all([json!({"t": "Text"}), json!({"t": "Ping", "x": 1}), json!({"t": "Text", "c": 1})]);
    b.of::<Loose>("Loose")
        .accept_all([Loose::Num(1), Loose::Text("t".into()), Loose::Nothing])
        .reject_all([json!(256), json!([]), json!({})]);
    b.of::<Never>("Never").reject_all([json!(null), json!({"kind": "x"})]);
    b.check();
}

// ---- Integer-repr enum ----

impl Serialize for Level {
    fn serialize<S: serde::Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_u8(*self as u8)
    }
}

//@ repr
#[derive(Clone, Copy)]
#[repr(u8)]
pub enum Level {
    Low = 1,
    High = 10,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Level {
        fn schema_name() -> ::std::string::String {
            "Level".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Level"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::schema::Schema::Object(mervolin::schema::SchemaObject {
                instance_type: ::std::option::Option::Some(mervolin::schema::InstanceType::Integer.into()),
                enum_values: ::std::option::Option::Some(mervolin::_private::integer_values({
                    static VALUES: &[u8] = &[Level::Low as u8, Level::High as u8];
                    VALUES
                })),
                ..::std::default::Default::default()
            })
        }
    };
};

#[test]
fn integer_repr_enum() {
    assert_eq!(schema_json::<Level>()["enum"], json!([1, 10]));
    let mut b = Batch::new();
    b.of::<Level>("Level").accept_all([Level::Low, Level::High]).reject_all([json!(2), json!("Low")]);
    b.check();
}

// ---- Metadata: title, description, deprecated, read/write-only, examples, default ----

fn example_doc() -> Documented {
    Documented { size: 3, hint: NotSerialize }
}

fn example_size() -> u8 {
    7
}

#[derive(Default)]
pub struct NotSerialize;

impl<'de> Deserialize<'de> for NotSerialize {
    fn deserialize<D: serde::Deserializer<'de>>(d: D) -> Result<Self, D::Error> {
        <()>::deserialize(d).map(|()| NotSerialize)
    }
}

impl mervolin::JsonSchema for NotSerialize {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        "NotSerialize".to_owned()
    }
    fn schema_id() -> std::borrow::Cow<'static, str> {
        std::borrow::Cow::Borrowed("NotSerialize")
    }
    fn json_schema(gen: &mut mervolin::gen::SchemaGenerator) -> mervolin::schema::Schema {
        gen.subschema_for::<()>()
    }
}

impl Serialize for Documented {
    fn serialize<S: serde::Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        use serde::ser::SerializeStruct;
        let mut s = serializer.serialize_struct("Documented", 1)?;
        s.serialize_field("size", &self.size)?;
        s.end()
    }
}

/// # Sized thing
///
/// Has a size.
//@ #[mervolin(example = "example_doc")]
//@ #[deprecated]
#[allow(dead_code)]
#[derive(Deserialize)]
pub struct Documented {
    /// How big.
    //@ #[mervolin(example = "example_size", title = "Size")]
    //@ #[deprecated]
    #[serde(default)]
    size: u8,
    // The default cannot be serialized: no default is stated. #[serde(default)]
    #[serde(default)]
    hint: NotSerialize,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Documented {
        fn schema_name() -> ::std::string::String {
            "Documented".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Documented"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            mervolin::_private::metadata::add_examples(
                mervolin::_private::metadata::add_deprecated(
                    mervolin::_private::metadata::add_description(
                        mervolin::_private::metadata::add_title(
                            {
                                let __serialize = __gen.contract() == mervolin::generator::Contract::Serialize;
                                let mut __schema_object = mervolin::_private::new_object();
                                let __object_validation = __schema_object.object();
                                mervolin::_private::insert_object_property_schema::<u8>(
                                    __object_validation,
                                    "size",
                                    !__serialize,
                                    false,
                                    mervolin::_private::metadata::add_default(
                                        mervolin::_private::metadata::add_examples(
                                            mervolin::_private::metadata::add_deprecated(
                                                mervolin::_private::metadata::add_description(
                                                    mervolin::_private::metadata::add_title(
                                                        __gen.subschema_for::<u8>(),
                                                        "Size",
                                                    ),
                                                    "How big.",
                                                ),
                                                true,
                                            ),
                                            [mervolin::_serde_json::value::to_value(example_size())]
                                                .into_iter()
                                                .flatten(),
                                        ),
                                        mervolin::_mervolin_type_default_to_value!(u8),
                                    ),
                                );
                                mervolin::_private::insert_object_property_schema::<NotSerialize>(
                                    __object_validation,
                                    "hint",
                                    !__serialize,
                                    false,
                                    mervolin::_private::metadata::add_default(
                                        __gen.subschema_for::<NotSerialize>(),
                                        mervolin::_mervolin_type_default_to_value!(NotSerialize),
                                    ),
                                );
                                mervolin::schema::Schema::Object(__schema_object)
                            },
                            "Sized thing",
                        ),
                        "Has a size.",
                    ),
                    true,
                ),
                [mervolin::_serde_json::value::to_value(example_doc())]
                    .into_iter()
                    .flatten(),
            )
        }
    };
};

// A property of a referenceable type keeps its `$ref`; the annotations go beside it in
// `allOf`, where draft-07 does not ignore them. The write-only flag is there for the same
// reason on a property.
#[derive(Serialize, Deserialize)]
pub struct Holder {
    /// Where.
    point: Point,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Holder {
        fn schema_name() -> ::std::string::String {
            "Holder".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Holder"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<Point>(
                    __object_validation,
                    "point",
                    false,
                    false,
                    mervolin::_private::metadata::add_description(__gen.subschema_for::<Point>(), "Where."),
                );
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[test]
fn metadata_wrappers() {
    let doc = schema_json::<Documented>();
    assert_eq!(doc["title"], "Sized thing");
    assert_eq!(doc["description"], "Has a size.");
    assert_eq!(doc["deprecated"], true);
    assert_eq!(doc["examples"], json!([{"size": 3}]));
    assert_eq!(
        doc["properties"]["size"],
        json!({
            "title": "Size", "description": "How big.", "default": 0, "deprecated": true, "examples": [7],
            "type": "integer", "format": "uint8", "minimum": 0, "maximum": 255
        })
    );
    assert_eq!(doc["properties"]["hint"], json!({"type": "null"}));
    assert!(doc.get("required").is_none());

    let holder = schema_json::<Holder>();
    assert_eq!(holder["properties"]["point"], json!({"description": "Where.", "allOf": [{"$ref": "#/definitions/Point"}]}));

    let mut b = Batch::new();
    b.of::<Documented>("Documented").accept(example_doc()).reject(json!({"size": 256}));
    b.of::<Holder>("Holder").accept(Holder { point: Point { x: 1, y: None } }).reject(json!({"point": {"y": "a"}}));
    b.check();
}

#[test]
fn maybe_to_value_needs_no_serialize_impl() {
    assert_eq!(mervolin::_mervolin_maybe_to_value!(5u8), Some(json!(5)));
    assert_eq!(mervolin::_mervolin_maybe_to_value!(Some("a")), Some(json!("a")));
    assert_eq!(mervolin::_mervolin_maybe_to_value!(NotSerialize), None);
    // Serializable but failing in JSON (keys that are not strings): no value either.
    let map = std::collections::BTreeMap::from([((1u8, 2u8), 3u8)]);
    assert_eq!(mervolin::_mervolin_maybe_to_value!(map), None);
}

// ---- Validation blocks: lengths, ranges, patterns, contains, formats, inner ----

const PATTERN: &str = "^[a-z]+$";

#[derive(Serialize, Deserialize)]
pub struct Form {
    //@ #[validate(length(min = 1, max = 8), regex = "PATTERN")]
    name: String,
    //@ #[validate(length(min = 1), inner(length(min = 2), email))]
    tags: Vec<String>,
    //@ #[validate(range(min = -10, max = 1.5))]
    score: f64,
    //@ #[validate(contains = "a.b")]
    attrs: HashMap<String, u8>,
    //@ #[validate(contains = "C++ (x)")]
    code: String,
    //@ #[validate(url)]
    site: String,
}

const _: () = {
    #[automatically_derived]
    #[allow(deprecated, unused_braces)]
    impl mervolin::JsonSchema for Form {
        fn schema_name() -> ::std::string::String {
            "Form".to_owned()
        }
        fn schema_id() -> ::std::borrow::Cow<'static, ::std::primitive::str> {
            ::std::borrow::Cow::Borrowed(::std::concat!(::std::module_path!(), "::", "Form"))
        }
        fn json_schema(__gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
            {
                let mut __schema_object = mervolin::_private::new_object();
                let __object_validation = __schema_object.object();
                mervolin::_private::insert_object_property_schema::<String>(
                    __object_validation,
                    "name",
                    false,
                    false,
                    {
                        let mut __schema = __gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                            if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let __validation = __schema_object.array();
                                __validation.min_items = ::std::option::Option::Some(1 as ::std::primitive::u32);
                                __validation.max_items = ::std::option::Option::Some(8 as ::std::primitive::u32);
                            }
                            if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let __validation = __schema_object.string();
                                __validation.min_length = ::std::option::Option::Some(1 as ::std::primitive::u32);
                                __validation.max_length = ::std::option::Option::Some(8 as ::std::primitive::u32);
                                __validation.pattern = ::std::option::Option::Some(PATTERN.to_string());
                            }
                        }
                        __schema
                    },
                );
                mervolin::_private::insert_object_property_schema::<Vec<String>>(
                    __object_validation,
                    "tags",
                    false,
                    false,
                    {
                        let mut __schema = __gen.subschema_for::<Vec<String>>();
                        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                            if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                let __validation = __schema_object.array();
                                __validation.min_items = ::std::option::Option::Some(1 as ::std::primitive::u32);
                            }
                            if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let __validation = __schema_object.string();
                                __validation.min_length = ::std::option::Option::Some(1 as ::std::primitive::u32);
                            }
                            if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                if let ::std::option::Option::Some(mervolin::schema::SingleOrVec::Single(
                                    __inner_schema,
                                )) = &mut __schema_object.array().items
                                {
                                    let mut __schema = &mut **__inner_schema;
                                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                                        if __schema_object.has_type(mervolin::schema::InstanceType::Array) {
                                            let __validation = __schema_object.array();
                                            __validation.min_items =
                                                ::std::option::Option::Some(2 as ::std::primitive::u32);
                                        }
                                        if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                                            let __validation = __schema_object.string();
                                            __validation.min_length =
                                                ::std::option::Option::Some(2 as ::std::primitive::u32);
                                        }
                                        __schema_object.format = ::std::option::Option::Some("email".to_string());
                                    }
                                }
                            }
                        }
                        __schema
                    },
                );
                mervolin::_private::insert_object_property_schema::<f64>(__object_validation, "score", false, false, {
                    let mut __schema = __gen.subschema_for::<f64>();
                    if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                        if __schema_object.has_type(mervolin::schema::InstanceType::Integer)
                            || __schema_object.has_type(mervolin::schema::InstanceType::Number)
                        {
                            let __validation = __schema_object.number();
                            __validation.minimum = ::std::option::Option::Some(-10 as ::std::primitive::f64);
                            __validation.maximum = ::std::option::Option::Some(1.5 as ::std::primitive::f64);
                        }
                    }
                    __schema
                });
                mervolin::_private::insert_object_property_schema::<HashMap<String, u8>>(
                    __object_validation,
                    "attrs",
                    false,
                    false,
                    {
                        let mut __schema = __gen.subschema_for::<HashMap<String, u8>>();
                        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                            if __schema_object.has_type(mervolin::schema::InstanceType::Object) {
                                let __validation = __schema_object.object();
                                __validation.required.insert("a.b".to_string());
                            }
                            if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let __validation = __schema_object.string();
                                __validation.pattern = ::std::option::Option::Some("a\\.b".to_string());
                            }
                        }
                        __schema
                    },
                );
                mervolin::_private::insert_object_property_schema::<String>(
                    __object_validation,
                    "code",
                    false,
                    false,
                    {
                        let mut __schema = __gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                            if __schema_object.has_type(mervolin::schema::InstanceType::Object) {
                                let __validation = __schema_object.object();
                                __validation.required.insert("C++ (x)".to_string());
                            }
                            if __schema_object.has_type(mervolin::schema::InstanceType::String) {
                                let __validation = __schema_object.string();
                                __validation.pattern = ::std::option::Option::Some("C\\+\\+ \\(x\\)".to_string());
                            }
                        }
                        __schema
                    },
                );
                mervolin::_private::insert_object_property_schema::<String>(
                    __object_validation,
                    "site",
                    false,
                    false,
                    {
                        let mut __schema = __gen.subschema_for::<String>();
                        if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema {
                            __schema_object.format = ::std::option::Option::Some("uri".to_string());
                        }
                        __schema
                    },
                );
                mervolin::schema::Schema::Object(__schema_object)
            }
        }
    };
};

#[test]
fn validation_blocks() {
    let form = schema_json::<Form>();
    let props = &form["properties"];
    assert_eq!(
        props["name"],
        json!({"type": "string", "minLength": 1, "maxLength": 8, "pattern": "^[a-z]+$"})
    );
    assert_eq!(
        props["tags"],
        json!({"type": "array", "minItems": 1, "items": {"type": "string", "minLength": 2, "format": "email"}})
    );
    assert_eq!(props["score"]["minimum"], -10);
    assert_eq!(props["score"]["maximum"], 1.5);
    assert_eq!(props["attrs"]["required"], json!(["a.b"]));
    assert!(props["attrs"].get("pattern").is_none());
    assert_eq!(props["code"]["pattern"], "C\\+\\+ \\(x\\)");
    assert_eq!(props["site"], json!({"type": "string", "format": "uri"}));

    let good = || Form {
        name: "abc".into(),
        tags: vec!["a@b.example".into()],
        score: 1.5,
        attrs: HashMap::from([("a.b".to_owned(), 1)]),
        code: "use C++ (x) here".into(),
        site: "https://example.com/x".into(),
    };
    let with = |key: &str, value: serde_json::Value| {
        let mut v = serde_json::to_value(good()).unwrap();
        v[key] = value;
        v
    };
    let mut b = Batch::new();
    b.of::<Form>("Form").accept(good()).reject_all([
        with("name", json!("")),
        with("name", json!("abcdefghi")),
        with("name", json!("ABC")),
        with("tags", json!([])),
        with("tags", json!(["not an email"])),
        with("score", json!(1.6)),
        with("score", json!(-10.5)),
        with("attrs", json!({"ab": 1})),
        with("code", json!("C++ x")),
    ]);
    b.check();
}
