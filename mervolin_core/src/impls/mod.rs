//! `JsonSchema` for the standard types that serde serializes out of the box, and, behind a
//! feature named after each crate, for the types of popular crates; each type is described the
//! way `serde_json` writes and reads it.

use crate::schema::{InstanceType, ObjectValidation, Schema, SchemaObject, StringValidation};

/// Forwards every method of the trait to another type (serde writes the one as the other).
macro_rules! forward_impl {
    (($($impl:tt)+) => $target:ty) => {
        impl $($impl)+ {
            fn is_referenceable() -> bool {
                <$target as $crate::JsonSchema>::is_referenceable()
            }
            fn schema_name() -> std::string::String {
                <$target as $crate::JsonSchema>::schema_name()
            }
            fn schema_id() -> std::borrow::Cow<'static, str> {
                <$target as $crate::JsonSchema>::schema_id()
            }
            fn json_schema(gen: &mut $crate::generator::SchemaGenerator) -> $crate::schema::Schema {
                <$target as $crate::JsonSchema>::json_schema(gen)
            }
            fn _mervolin_private_non_optional_json_schema(
                gen: &mut $crate::generator::SchemaGenerator,
            ) -> $crate::schema::Schema {
                <$target as $crate::JsonSchema>::_mervolin_private_non_optional_json_schema(gen)
            }
            fn _mervolin_private_is_option() -> bool {
                <$target as $crate::JsonSchema>::_mervolin_private_is_option()
            }
            fn _mervolin_private_flatten_takes_keys() -> bool {
                <$target as $crate::JsonSchema>::_mervolin_private_flatten_takes_keys()
            }
        }
    };
    ($ty:ty => $target:ty) => {
        forward_impl!(($crate::JsonSchema for $ty) => $target);
    };
}

/// An inline (not referenceable) impl whose schema is built by `$schema`, a function of the
/// generator; for types that serde writes as one string, number or tuple.
#[allow(unused_macros)]
macro_rules! inline_impl {
    ($(($($impl:tt)+) => $name:literal, $id:literal, $schema:expr;)*) => {$(
        impl $($impl)+ {
            fn is_referenceable() -> bool {
                false
            }
            fn schema_name() -> std::string::String {
                $name.to_owned()
            }
            fn schema_id() -> std::borrow::Cow<'static, str> {
                std::borrow::Cow::Borrowed($id)
            }
            fn json_schema(gen: &mut $crate::generator::SchemaGenerator) -> $crate::schema::Schema {
                let build: fn(&mut $crate::generator::SchemaGenerator) -> $crate::schema::Schema = $schema;
                build(gen)
            }
        }
    )*};
}

mod collections;
mod other;
mod primitives;
mod wrappers;

#[cfg(feature = "arrayvec")]
mod arrayvec;
#[cfg(feature = "bytes")]
mod bytes;
#[cfg(feature = "chrono")]
mod chrono;
#[cfg(any(feature = "rust_decimal", feature = "bigdecimal"))]
mod decimal;
#[cfg(feature = "either")]
mod either;
#[cfg(feature = "indexmap")]
mod indexmap;
#[cfg(feature = "jiff")]
mod jiff;
#[cfg(feature = "semver")]
mod semver;
#[cfg(feature = "smallvec")]
mod smallvec;
#[cfg(feature = "time")]
mod time;
#[cfg(any(feature = "uuid", feature = "url"))]
mod uuid_url;

/// `inner` between `prefix` and `suffix`: the name or id of a type around another. Cheaper than
/// `format!`, and called for every reference to a `Vec<T>` or `Option<T>`.
fn wrapped(prefix: &str, inner: &str, suffix: &str) -> String {
    let mut out = String::with_capacity(prefix.len() + inner.len() + suffix.len());
    out.push_str(prefix);
    out.push_str(inner);
    out.push_str(suffix);
    out
}

fn typed(ty: InstanceType) -> SchemaObject {
    SchemaObject {
        instance_type: Some(ty.into()),
        ..Default::default()
    }
}

/// An object with exactly these required properties, as serde's own structs (`Duration`,
/// `Range`, ...) are written; serde refuses unknown fields of them.
fn closed_object(properties: Vec<(&str, Schema)>) -> Schema {
    let mut object = ObjectValidation::default();
    for (name, schema) in properties {
        object.required.insert(name.to_owned());
        object.properties.insert(name.to_owned(), schema);
    }
    object.additional_properties = Some(Box::new(false.into()));
    SchemaObject {
        object: Some(Box::new(object)),
        ..typed(InstanceType::Object)
    }
    .into()
}

/// A string schema with an optional `format` and `pattern`.
#[allow(dead_code)]
fn string_schema(format: Option<&str>, pattern: Option<&str>) -> Schema {
    SchemaObject {
        format: format.map(str::to_owned),
        string: pattern.map(|pattern| {
            Box::new(StringValidation {
                pattern: Some(pattern.to_owned()),
                ..Default::default()
            })
        }),
        ..typed(InstanceType::String)
    }
    .into()
}

/// A string schema that allows only these values.
#[allow(dead_code)]
fn string_enum(values: &[&str]) -> Schema {
    SchemaObject {
        enum_values: Some(values.iter().map(|&v| v.into()).collect()),
        ..typed(InstanceType::String)
    }
    .into()
}

/// Whether `serde_json` writes `sample` as a JSON string. For types whose serde form depends
/// on the features their crate was built with (a string, or numbers), which only the compiled
/// `Serialize` impl knows.
#[allow(dead_code)]
fn serializes_as_string<T: serde::Serialize>(sample: &T) -> bool {
    matches!(serde_json::to_value(sample), Ok(serde_json::Value::String(_)))
}

/// Whether `T`'s compiled `Deserialize` reads this JSON: what it takes may depend on features of
/// its crate too.
#[allow(dead_code)]
fn reads_json<T: serde::de::DeserializeOwned>(json: &str) -> bool {
    serde_json::from_str::<T>(json).is_ok()
}
