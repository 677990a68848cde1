//! The runtime of `mervolin`: the `JsonSchema` trait, the schema model, the generator and the
//! impls for the standard library's types and those of popular crates.
//!
//! Use it through `mervolin`, which re-exports all of it next to the derives. It is a crate of
//! its own so that it compiles while the derive is still being built.

#![warn(missing_docs)]

mod flatten;
mod from_value;
pub mod generator;
mod impls;
pub mod schema;
pub mod visit;

#[doc(hidden)]
pub mod _private;

// The module's first name, kept for the code written before the 2024 edition made `gen` a
// keyword (where it reads `r#gen`).
#[doc(hidden)]
pub use generator as gen;

use std::borrow::Cow;

#[doc(hidden)]
pub use serde_json as _serde_json;

/// The map type of schemas (properties, definitions): sorted by key, or in insertion order
/// with the `preserve_order` feature.
#[cfg(not(feature = "preserve_order"))]
pub type Map<K, V> = std::collections::BTreeMap<K, V>;
/// The map type of schemas (properties, definitions): sorted by key, or in insertion order
/// with the `preserve_order` feature.
#[cfg(feature = "preserve_order")]
pub type Map<K, V> = indexmap::IndexMap<K, V>;

/// The set type of schemas (required names): sorted, or in insertion order with the
/// `preserve_order` feature.
#[cfg(not(feature = "preserve_order"))]
pub type Set<T> = std::collections::BTreeSet<T>;
/// The set type of schemas (required names): sorted, or in insertion order with the
/// `preserve_order` feature.
#[cfg(feature = "preserve_order")]
pub type Set<T> = indexmap::IndexSet<T>;

/// A type with a JSON Schema that describes its serialized form.
#[diagnostic::on_unimplemented(
    message = "`{Self}` does not implement `JsonSchema`",
    label = "`{Self}` has no JSON Schema",
    note = "derive a schema with `#[derive(JsonSchema)]` on the type, next to serde's `Serialize` and `Deserialize`",
    note = "types of chrono, time, jiff, uuid, url, indexmap, smallvec, arrayvec, either, bytes, rust_decimal, bigdecimal and semver implement it with the `mervolin` feature of the crate's name, e.g. `mervolin = {{ features = [\"uuid\"] }}`",
    note = "for a field of another crate's type, name a type with the same serialized form, `#[mervolin(with = \"Type\")]`, or a function that builds the schema, `#[mervolin(schema_with = \"path::to::function\")]`"
)]
pub trait JsonSchema {
    /// Whether the schema goes into the definitions and is used through `$ref`. True by default;
    /// simple types (numbers, strings, lists, options) say false and are written inline.
    fn is_referenceable() -> bool {
        true
    }

    /// The name of the type's definition, e.g. `Point` or `Pair_for_uint8_and_String`.
    fn schema_name() -> String;

    /// An identifier unique to the type (and to its type arguments). Two types with the same
    /// id share one definition; with different ids they get different definitions even when
    /// their names are equal.
    fn schema_id() -> Cow<'static, str>;

    /// The type's schema, built inline (use [`generator::SchemaGenerator::subschema_for`] for
    /// the schemas of the types it contains).
    fn json_schema(generator: &mut generator::SchemaGenerator) -> schema::Schema;

    // The schema of the value inside when the type is an `Option`, for fields that must be
    // present; every other type gives its own schema.
    #[doc(hidden)]
    fn _mervolin_private_non_optional_json_schema(
        generator: &mut generator::SchemaGenerator,
    ) -> schema::Schema {
        Self::json_schema(generator)
    }

    // Whether serde lets a field of this type be missing (it then reads `None`).
    #[doc(hidden)]
    fn _mervolin_private_is_option() -> bool {
        false
    }

    // Whether serde, reading the type flattened, takes the keys its schema names (the
    // properties, the one-key entries of an externally tagged enum) from those its container
    // leaves, so that no later field nor the container's `deny_unknown_fields` sees them. False
    // for what serde reads as a map taking nothing: a map, a struct that flattens in turn, an
    // internally tagged or untagged enum with `deny_unknown_fields` (whose closed variants
    // look like entries).
    #[doc(hidden)]
    fn _mervolin_private_flatten_takes_keys() -> bool {
        true
    }
}

/// The [`RootSchema`](schema::RootSchema) of a type, with draft-07's `$schema` and the
/// `definitions` the schema refers to.
///
/// ```rust,edition2024
/// let root = mervolin::schema_for!(Option<u8>);
/// assert_eq!(root.meta_schema.as_deref(), Some("http://json-schema.org/draft-07/schema#"));
/// ```
#[macro_export]
macro_rules! schema_for {
    ($type:ty) => {
        $crate::generator::SchemaGenerator::default().into_root_schema_for::<$type>()
    };
}

/// The [`RootSchema`](schema::RootSchema) of a serializable value whose type has no
/// [`JsonSchema`] impl, from its serialized JSON: types, properties, array items from the first
/// element, and the value as the example. Panics when the value does not serialize to JSON;
/// [`SchemaGenerator::root_schema_for_value`](generator::SchemaGenerator::root_schema_for_value)
/// returns the error instead, with a generator of any dialect.
///
/// ```rust,edition2024
/// let config = serde_json::json!({"port": 8080, "hosts": ["a.example"], "ratio": 0.5});
/// let json = serde_json::to_value(mervolin::schema_for_value!(config)).unwrap();
/// assert_eq!(json["properties"]["port"]["type"], "integer");
/// assert_eq!(json["properties"]["hosts"]["items"]["type"], "string");
/// assert_eq!(json["examples"][0]["ratio"], 0.5);
/// ```
#[macro_export]
macro_rules! schema_for_value {
    ($value:expr) => {
        $crate::generator::SchemaGenerator::default()
            .root_schema_for_value(&$value)
            .expect("the value serializes to JSON")
    };
}

// `Some(json)` when the value's type implements `serde::Serialize` and the value serializes,
// `None` otherwise: an inherent method that exists only for `Serialize` types is preferred over
// the blanket trait method that exists for every type.
#[doc(hidden)]
#[macro_export]
macro_rules! _mervolin_maybe_to_value {
    ($value:expr) => {{
        #[allow(unused_imports)]
        use $crate::_private::MaybeSerializeFallback as _;
        $crate::_private::MaybeSerialize($value).maybe_to_value()
    }};
}

// The JSON of a field type's `Default::default()`, `None` when the type does not implement
// `serde::Serialize`: a constant for the standard types whose default serde writes as one, else
// the value serialized.
#[doc(hidden)]
#[macro_export]
macro_rules! _mervolin_default_to_value {
    ($value:expr) => {{
        #[allow(unused_imports)]
        use $crate::_private::{ConstantDefault as _, NoDefault as _, SerializedDefault as _};
        (&&&$crate::_private::TypeDefault($value)).default_to_value()
    }};
}

// The same of a type, made only where it is serialized: a constant default makes no value.
#[doc(hidden)]
#[macro_export]
macro_rules! _mervolin_type_default_to_value {
    ($ty:ty) => {{
        #[allow(unused_imports)]
        use $crate::_private::{ConstantDefault as _, NoDefault as _, SerializedDefault as _};
        (&&&$crate::_private::DefaultOf::<$ty>(::std::marker::PhantomData)).default_to_value()
    }};
}
