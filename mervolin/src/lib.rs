//! `#[derive(JsonSchema)]` for Rust types, and their JSON Schema documents: draft-07 by default;
//! 2019-09, 2020-12 and OpenAPI 3.0 through [`generator::SchemaSettings`].
//!
//! The derive reads a type's serde attributes as serde's own derive reads them, so that the
//! schema describes the JSON that serde handles for the type, under one of two contracts
//! ([`generator::Contract`]):
//!
//! - **Deserialize**, the default and what [`schema_for!`] gives: what serde's `Deserialize`
//!   accepts. A `default` or `Option` field may be missing, aliases are accepted.
//! - **Serialize**: what serde's `Serialize` writes. `required` lists the properties present in
//!   every output: a `default` field is, a `skip_serializing_if` field is not.
//!
//! ```rust,edition2024
//! use mervolin::generator::{Contract, SchemaSettings};
//! use mervolin::{schema_for, JsonSchema};
//! use serde::{Deserialize, Serialize};
//! use serde_json::json;
//!
//! #[derive(Serialize, Deserialize, JsonSchema)]
//! struct Reply {
//!     id: u32,
//!     #[serde(default)]
//!     retries: u8,
//! }
//!
//! let read = serde_json::to_value(schema_for!(Reply)).unwrap();
//! assert_eq!(read["$schema"], "http://json-schema.org/draft-07/schema#");
//! assert_eq!(read["required"], json!(["id"]));
//!
//! let written = SchemaSettings::draft07()
//!     .with(|s| s.contract = Contract::Serialize)
//!     .into_generator()
//!     .into_root_schema_for::<Reply>();
//! assert_eq!(serde_json::to_value(written).unwrap()["required"], json!(["id", "retries"]));
//! ```
//!
//! The attributes the derive reads are described on [`JsonSchema`](derive@JsonSchema), the
//! derive macro.
//!
//! # Implementing `JsonSchema` by hand
//!
//! A type whose serde impls are written by hand implements [`JsonSchema`] itself, with the
//! schema of the form those impls write:
//!
//! ```rust,edition2024
//! use mervolin::generator::SchemaGenerator;
//! use mervolin::schema::{InstanceType, Schema, SchemaObject};
//! use mervolin::{schema_for, JsonSchema};
//! use std::borrow::Cow;
//!
//! struct Celsius(f64);
//!
//! // What the derive writes for a newtype, by hand.
//! impl JsonSchema for Celsius {
//!     fn schema_name() -> String {
//!         "Celsius".to_owned()
//!     }
//!     fn schema_id() -> Cow<'static, str> {
//!         Cow::Borrowed(concat!(module_path!(), "::Celsius"))
//!     }
//!     fn json_schema(generator: &mut SchemaGenerator) -> Schema {
//!         generator.subschema_for::<f64>()
//!     }
//! }
//!
//! let root = schema_for!(Vec<Celsius>);
//! let json = serde_json::to_value(&root).unwrap();
//! assert_eq!(json["$schema"], "http://json-schema.org/draft-07/schema#");
//! assert_eq!(json["items"]["$ref"], "#/definitions/Celsius");
//! assert_eq!(json["definitions"]["Celsius"]["type"], "number");
//! ```
//!
//! # Features
//!
//! - `derive` (default): re-exports the derives.
//! - `preserve_order`: keeps properties and definitions in the order they were added instead
//!   of sorting them.
//! - One feature per crate, named after it, adds `JsonSchema` for that crate's types, described
//!   as its serde impls write them to `serde_json` (and turns on the crate's `serde` feature):
//!   `chrono`, `time`, `jiff`, `uuid`, `url`, `indexmap`, `smallvec`, `arrayvec`, `either`,
//!   `bytes`, `rust_decimal`, `bigdecimal`, `semver`. A type whose serde form depends on the
//!   crate's own features (time's `serde-human-readable`, rust_decimal's `serde-float`, ...)
//!   gets the schema of the form the build writes. The formats `date-time` and `date` hold for
//!   the years 0000 to 9999, the ones RFC 3339 can write.

#![warn(missing_docs)]

// The runtime lives in `mervolin_core`, which does not wait for the derive to be built: cargo
// compiles it while the derive's build script runs, and this crate only puts the two together.
// Every path users and derived impls name (`mervolin::generator::...`, `mervolin::_private::...`)
// is one of these re-exports.
pub use mervolin_core::{generator, schema, schema_for, schema_for_value, visit, JsonSchema, Map, Set};

// `gen` is the generator's module under its first name, for the code written before it was renamed.
#[doc(hidden)]
pub use mervolin_core::{_mervolin_default_to_value, _mervolin_maybe_to_value, _mervolin_type_default_to_value, _private, _serde_json, gen};

#[cfg(feature = "derive")]
#[doc = include_str!("derive.md")]
pub use mervolin_derive::JsonSchema;

/// Derives [`JsonSchema`](trait@crate::JsonSchema) for a field-less enum that serde writes as
/// its integer discriminant (with `serde_repr`), from its `#[repr(...)]` type: see the
/// [`JsonSchema` derive](derive@crate::JsonSchema) for the attributes.
#[cfg(feature = "derive")]
pub use mervolin_derive::JsonSchema_repr;
