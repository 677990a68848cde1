//! Derived impls under the strictest lints a crate commonly sets, with the names a user
//! imports (`JsonSchema`, `Cow`, `Map`, ...) in scope, deprecated types and fields, and every
//! attribute the derive writes code for. `make lint-test` runs clippy on it with `-D warnings`.
#![deny(warnings, unused_qualifications, rust_2018_idioms, unreachable_pub, missing_docs)]
#![deny(clippy::all, clippy::pedantic, clippy::nursery)]

use std::borrow::Cow;
use std::collections::BTreeMap;

use mervolin::generator::SchemaGenerator;
use mervolin::schema::{Schema, SchemaObject};
use mervolin::{JsonSchema, JsonSchema_repr};
use serde::{Deserialize, Serialize, Serializer};
use serde_repr::{Deserialize_repr, Serialize_repr};

/// A deprecated struct with a deprecated field.
#[deprecated = "use Current"]
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "camelCase", deny_unknown_fields)]
pub struct Old {
    /// The name.
    #[validate(length(min = 1), regex(pattern = "^[a-z]+$"))]
    pub name: String,
    /// Gone.
    #[deprecated = "unused"]
    #[serde(default, skip_serializing_if = "Option::is_none")]
    pub legacy: Option<u8>,
}

/// Every field attribute with code of its own.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(default)]
#[mervolin(example = "Current::sample")]
pub struct Current {
    /// Skipped when `None`.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub maybe: Option<String>,
    /// Written in capitals.
    #[serde(serialize_with = "shouted", alias = "lvl")]
    pub level: String,
    /// Bounded.
    #[validate(range(min = 0, max = 3_000_000_000))]
    pub count: u64,
    /// Read with a schema of its own.
    #[mervolin(schema_with = "any_schema")]
    pub raw: u8,
    /// Read as another type.
    #[mervolin(with = "u8")]
    pub typed: u16,
    /// A map.
    pub map: BTreeMap<String, Cow<'static, str>>,
    /// Flattened in.
    #[serde(flatten)]
    pub inner: Inner,
    /// Checked items.
    #[validate(inner(length(max = 3)), length(max = 2))]
    pub tags: Vec<String>,
}

impl Default for Current {
    fn default() -> Self {
        Self { maybe: None, level: "low".to_owned(), count: 0, raw: 0, typed: 0, map: BTreeMap::new(), inner: Inner::default(), tags: Vec::new() }
    }
}

impl Current {
    fn sample() -> Self {
        Self::default()
    }
}

fn shouted<T: AsRef<str>, S: Serializer>(value: &T, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str(&value.as_ref().to_uppercase())
}

fn any_schema(generator: &mut SchemaGenerator) -> Schema {
    Schema::Object(SchemaObject { format: Some("any".to_owned()), ..generator.subschema_for::<u8>().into_object() })
}

/// The keywords beyond metadata, with values as expressions and as JSON.
#[derive(Serialize, Deserialize, JsonSchema)]
#[mervolin(inline, extend("x-a" = {"b": [1, null]}, "x-c" = 1 + 1), examples(null, "s"), example = 1)]
pub struct Vocabulary {
    /// Annotated.
    #[mervolin(format = "uuid", read_only)]
    pub id: String,
    /// Bounded.
    #[mervolin(range(exclusive_min = 0, exclusive_max = 10), multiple_of = 0.5, extend("x-d" = Vec::<u8>::new()))]
    pub level: f64,
    /// Counted.
    #[mervolin(min_properties = 1, max_properties = 3, regex(pattern = "^(?<k>a)\\k<k>$"))]
    pub map: BTreeMap<String, u8>,
}

/// Flattened into `Current`.
#[derive(Serialize, Deserialize, JsonSchema, Default)]
pub struct Inner {
    /// Required even as an option.
    #[validate(required)]
    pub depth: Option<u8>,
}

/// A tuple struct.
#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Pair(pub u8, #[serde(default)] pub String);

/// A newtype.
#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Meters(#[validate(range(min = 0))] pub f64);

/// A unit struct.
#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Marker;

/// Transparent.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
pub struct Id {
    /// The value.
    pub value: u64,
}

/// Generic, renamed after its parameters.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename = "Wrapped{T}")]
pub struct Wrapped<'a, T, const N: usize> {
    /// The value.
    pub value: T,
    /// Borrowed.
    #[serde(skip)]
    pub note: Option<&'a str>,
}

/// Generic, named after its parameters.
#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Plain<T>(pub T);

/// A deprecated enum with a deprecated variant.
#[deprecated = "use Shape"]
#[derive(Serialize, Deserialize, JsonSchema)]
pub enum OldShape {
    /// A unit.
    Dot,
    /// Gone.
    #[deprecated = "unused"]
    Line(u8),
}

/// Externally tagged, every variant style.
#[derive(Serialize, Deserialize, JsonSchema)]
pub enum Shape {
    /// A unit.
    Dot,
    /// A newtype.
    Circle(f64),
    /// A tuple.
    Segment(f64, f64),
    /// A struct.
    Rect {
        /// Width.
        w: f64,
        /// Height.
        #[serde(default)]
        h: f64,
    },
    /// With a type's schema.
    #[mervolin(with = "u8")]
    Coded(u16),
    /// Any other tag.
    #[serde(other)]
    Unknown,
}

/// Internally tagged.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "kind")]
pub enum Internal {
    /// A unit.
    Unit,
    /// A newtype.
    Newtype(Inner),
    /// A struct.
    Struct {
        /// A field.
        field: u8,
    },
}

/// Adjacently tagged.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c", deny_unknown_fields)]
pub enum Adjacent {
    /// A unit.
    Unit,
    /// A newtype.
    Newtype(Option<u8>),
    /// A struct.
    Struct {
        /// A field.
        field: u8,
    },
}

/// Untagged.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged)]
pub enum Untagged {
    /// A number.
    Number(u8),
    /// A text.
    Text(String),
}

/// Read from and written as another type.
#[derive(Serialize, Deserialize, JsonSchema, Clone)]
#[serde(from = "u8", into = "u8")]
pub struct Converted(u8);

impl From<u8> for Converted {
    fn from(value: u8) -> Self {
        Self(value)
    }
}

impl From<Converted> for u8 {
    fn from(value: Converted) -> Self {
        value.0
    }
}

/// Written as its discriminant.
#[derive(Serialize_repr, Deserialize_repr, JsonSchema_repr)]
#[repr(u8)]
pub enum Level {
    /// Low.
    Low = 1,
    /// High.
    High = 10,
}

/// A deprecated repr enum with a deprecated variant.
#[deprecated = "use Level"]
#[derive(Serialize_repr, Deserialize_repr, JsonSchema_repr)]
#[repr(i128)]
pub enum OldLevel {
    /// Low.
    Low = -1,
    /// Gone.
    #[deprecated = "unused"]
    High = 1,
}

/// A container default read from a deprecated field.
#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(default)]
pub struct Defaults {
    /// Gone.
    #[deprecated = "unused"]
    pub old: u8,
    /// Kept.
    pub kept: Option<u8>,
}

/// More fields than one body of the derive takes: its properties are built in nested
/// functions, with the container's default made in each.
#[derive(Default, Serialize, Deserialize, JsonSchema)]
#[serde(default)]
pub struct ManyFields<T> {
    /// An aliased field.
    #[serde(alias = "first")]
    /// Field 0.
    pub f0: Option<T>,
    /// Field 1.
    pub f1: Option<T>,
    /// Field 2.
    pub f2: Option<T>,
    /// Field 3.
    pub f3: Option<T>,
    /// Field 4.
    pub f4: Option<T>,
    /// Field 5.
    pub f5: Option<T>,
    /// Field 6.
    pub f6: Option<T>,
    /// Field 7.
    pub f7: Option<T>,
    /// Field 8.
    pub f8: Option<T>,
    /// Field 9.
    pub f9: Option<T>,
    /// Field 10.
    pub f10: Option<T>,
    /// Field 11.
    pub f11: Option<T>,
    /// Field 12.
    pub f12: Option<T>,
    /// Field 13.
    pub f13: Option<T>,
    /// Field 14.
    pub f14: Option<T>,
    /// Field 15.
    pub f15: Option<T>,
    /// Field 16.
    pub f16: Option<T>,
    /// Field 17.
    pub f17: Option<T>,
    /// Field 18.
    pub f18: Option<T>,
    /// Field 19.
    pub f19: Option<T>,
    /// Field 20.
    pub f20: Option<T>,
    /// Field 21.
    pub f21: Option<T>,
    /// Field 22.
    pub f22: Option<T>,
    /// Field 23.
    pub f23: Option<T>,
    /// Field 24.
    pub f24: Option<T>,
    /// Field 25.
    pub f25: Option<T>,
    /// Field 26.
    pub f26: Option<T>,
    /// Field 27.
    pub f27: Option<T>,
    /// Field 28.
    pub f28: Option<T>,
    /// Field 29.
    pub f29: Option<T>,
    /// Field 30.
    pub f30: Option<T>,
    /// Field 31.
    pub f31: Option<T>,
    /// Field 32.
    pub f32: Option<T>,
    /// Field 33.
    pub f33: Option<T>,
    /// Field 34.
    pub f34: Option<T>,
    /// Field 35.
    pub f35: Option<T>,
    /// Field 36.
    pub f36: Option<T>,
    /// Field 37.
    pub f37: Option<T>,
    /// Field 38.
    pub f38: Option<T>,
    /// Field 39.
    pub f39: Option<T>,
    /// Field 40.
    pub f40: Option<T>,
    /// Field 41.
    pub f41: Option<T>,
    /// Field 42.
    pub f42: Option<T>,
    /// Field 43.
    pub f43: Option<T>,
    /// Field 44.
    pub f44: Option<T>,
    /// Field 45.
    pub f45: Option<T>,
    /// Field 46.
    pub f46: Option<T>,
    /// Field 47.
    pub f47: Option<T>,
    /// Field 48.
    pub f48: Option<T>,
    /// Field 49.
    pub f49: Option<T>,
    /// Field 50.
    pub f50: Option<T>,
    /// Field 51.
    pub f51: Option<T>,
    /// Field 52.
    pub f52: Option<T>,
    /// Field 53.
    pub f53: Option<T>,
    /// Field 54.
    pub f54: Option<T>,
    /// Field 55.
    pub f55: Option<T>,
    /// Field 56.
    pub f56: Option<T>,
    /// Field 57.
    pub f57: Option<T>,
    /// Field 58.
    pub f58: Option<T>,
    /// Field 59.
    pub f59: Option<T>,
    /// Field 60.
    pub f60: Option<T>,
    /// Field 61.
    pub f61: Option<T>,
    /// Field 62.
    pub f62: Option<T>,
    /// Field 63.
    pub f63: Option<T>,
    /// Field 64.
    pub f64: Option<T>,
    /// Field 65.
    pub f65: Option<T>,
    /// Field 66.
    pub f66: Option<T>,
    /// Field 67.
    pub f67: Option<T>,
    /// Field 68.
    pub f68: Option<T>,
    /// Field 69.
    pub f69: Option<T>,
}
