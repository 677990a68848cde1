//! The JSON Schema document model, for draft-07 and the dialects built on it (2019-09, 2020-12,
//! OpenAPI 3.0).
//!
//! Every type serializes to the standard keywords (`$ref`, `type`, `enum`, `const`,
//! `additionalProperties`, `minItems`, `oneOf`, `readOnly`, ...). Absent and empty parts are left
//! out, and the validation parts and the metadata are written flat into the schema object.
//! Keywords this model does not know are kept in [`SchemaObject::extensions`].

use crate::{Map, Set};
use serde::de::Error as _;
use serde::{Deserialize, Deserializer, Serialize, Serializer};
use serde_json::Value;

mod read;
pub(crate) use read::schema as read_schema;

/// The `$schema` URI of draft-07.
pub const DRAFT07: &str = "http://json-schema.org/draft-07/schema#";
/// The `$schema` URI of draft 2019-09.
pub const DRAFT2019_09: &str = "https://json-schema.org/draft/2019-09/schema";
/// The `$schema` URI of draft 2020-12.
pub const DRAFT2020_12: &str = "https://json-schema.org/draft/2020-12/schema";

/// A JSON Schema: either a boolean schema (`true` accepts anything, `false` nothing) or an object.
#[derive(Debug, Clone, PartialEq, Serialize)]
#[serde(untagged)]
pub enum Schema {
    /// `true` or `false`.
    Bool(bool),
    /// A schema object.
    Object(SchemaObject),
}

impl From<bool> for Schema {
    fn from(value: bool) -> Self {
        Schema::Bool(value)
    }
}

impl From<SchemaObject> for Schema {
    fn from(value: SchemaObject) -> Self {
        Schema::Object(value)
    }
}

impl Default for Schema {
    fn default() -> Self {
        Schema::Bool(true)
    }
}

impl Schema {
    /// A schema that is only a reference, e.g. `{"$ref": "#/definitions/Point"}`.
    pub fn new_ref(reference: String) -> Self {
        SchemaObject::new_ref(reference).into()
    }

    /// Whether this is a schema object holding a `$ref`.
    pub fn is_ref(&self) -> bool {
        matches!(self, Schema::Object(o) if o.is_ref())
    }

    /// The schema as an object: `true` becomes `{}`, `false` becomes `{"not": true}`.
    pub fn into_object(self) -> SchemaObject {
        match self {
            Schema::Object(o) => o,
            Schema::Bool(true) => SchemaObject::default(),
            Schema::Bool(false) => crate::_private::not(Schema::Bool(true)).into_object(),
        }
    }

    /// Merges `other` into `self`, the way serde merges a flattened field into its container:
    /// properties, required names and additional properties are combined into one object.
    ///
    /// Nothing either side demands is dropped: where the two disagree (two `oneOf` lists, two
    /// different formats, a `$ref`, ...), the part of `other` that cannot be merged is kept in
    /// `allOf`, so the result accepts exactly what both schemas accept.
    pub fn flatten(self, other: Schema) -> Schema {
        match (self, other) {
            (Schema::Bool(false), _) | (_, Schema::Bool(false)) => Schema::Bool(false),
            (Schema::Bool(true), other) => other,
            (this, Schema::Bool(true)) => this,
            (Schema::Object(a), Schema::Object(b)) => Schema::Object(crate::flatten::merge(a, b)),
        }
    }
}

impl<'de> Deserialize<'de> for Schema {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        read::schema(Value::deserialize(deserializer)?).map_err(D::Error::custom)
    }
}

/// A schema document: the root schema with the definitions its `$ref`s point to.
///
/// The definitions are written where `definitions_path` points, so that the document's own
/// `$ref`s resolve: under `definitions` (draft-07), `$defs` (2019-09, 2020-12) or
/// `components`/`schemas` (OpenAPI). A path that is not a pointer into the document itself
/// (`#/.../`) writes them under `definitions`.
#[derive(Debug, Clone, PartialEq)]
pub struct RootSchema {
    /// The `$schema` keyword: the meta-schema the document follows.
    pub meta_schema: Option<String>,
    /// The root schema itself.
    pub schema: SchemaObject,
    /// The definitions, by name.
    pub definitions: Map<String, Schema>,
    /// The prefix of the `$ref`s to the definitions, e.g. `"#/$defs/"`: it says where in the
    /// document they are written. Default `"#/definitions/"`.
    pub definitions_path: String,
}

impl Default for RootSchema {
    fn default() -> Self {
        RootSchema {
            meta_schema: None,
            schema: SchemaObject::default(),
            definitions: Map::new(),
            definitions_path: "#/definitions/".to_owned(),
        }
    }
}

impl RootSchema {
    /// The keys under which the definitions are written: the segments of `definitions_path`.
    fn definitions_location(&self) -> Vec<String> {
        let segments = self
            .definitions_path
            .strip_prefix("#/")
            .and_then(|p| p.strip_suffix('/'))
            .filter(|p| !p.is_empty())
            .map(|p| p.split('/').map(crate::generator::unescape_segment).collect::<Vec<_>>());
        segments.unwrap_or_else(|| vec!["definitions".to_owned()])
    }
}

impl Serialize for RootSchema {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        #[derive(Serialize)]
        struct Document<'a> {
            #[serde(rename = "$schema", skip_serializing_if = "Option::is_none")]
            meta_schema: &'a Option<String>,
            #[serde(flatten)]
            schema: &'a SchemaObject,
            #[serde(flatten)]
            definitions: Nested<'a>,
        }
        let location = self.definitions_location();
        Document {
            meta_schema: &self.meta_schema,
            schema: &self.schema,
            definitions: Nested(&location, &self.definitions),
        }
        .serialize(serializer)
    }
}

/// The definitions as a map nested under the given keys (no map when there are none).
struct Nested<'a>(&'a [String], &'a Map<String, Schema>);

impl Serialize for Nested<'_> {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        use serde::ser::SerializeMap;
        let Nested(keys, definitions) = *self;
        match keys.split_first() {
            None => definitions.serialize(serializer),
            Some(_) if definitions.is_empty() => serializer.serialize_map(Some(0))?.end(),
            Some((first, rest)) => {
                let mut map = serializer.serialize_map(Some(1))?;
                map.serialize_entry(first, &Nested(rest, definitions))?;
                map.end()
            }
        }
    }
}

impl<'de> Deserialize<'de> for RootSchema {
    fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
        let mut rest = serde_json::Map::new();
        let mut root = RootSchema::default();
        for (key, value) in serde_json::Map::<String, Value>::deserialize(deserializer)? {
            match key.as_str() {
                "$schema" => root.meta_schema = Some(String::deserialize(value).map_err(D::Error::custom)?),
                "definitions" | "$defs" => {
                    root.definitions = read::definitions(value).map_err(D::Error::custom)?;
                    root.definitions_path = format!("#/{key}/");
                }
                "components" if value.as_object().is_some_and(|c| c.len() == 1 && c.contains_key("schemas")) => {
                    root.definitions = read::definitions(value["schemas"].clone()).map_err(D::Error::custom)?;
                    root.definitions_path = "#/components/schemas/".to_owned();
                }
                _ => {
                    rest.insert(key, value);
                }
            }
        }
        root.schema = read::schema_object(rest).map_err(D::Error::custom)?;
        Ok(root)
    }
}

/// A schema object. Every part is optional; an all-default object is `{}` and accepts anything.
#[derive(Debug, Clone, PartialEq, Default, Serialize)]
pub struct SchemaObject {
    /// Title, description, default, examples and the like.
    #[serde(flatten, skip_serializing_if = "Option::is_none")]
    pub metadata: Option<Box<Metadata>>,
    /// The `type` keyword.
    #[serde(rename = "type", skip_serializing_if = "Option::is_none")]
    pub instance_type: Option<SingleOrVec<InstanceType>>,
    /// The `format` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub format: Option<String>,
    /// The `enum` keyword.
    #[serde(rename = "enum", skip_serializing_if = "Option::is_none")]
    pub enum_values: Option<Vec<Value>>,
    /// The `const` keyword; `Some(Value::Null)` is the constant `null`.
    #[serde(rename = "const", skip_serializing_if = "Option::is_none")]
    pub const_value: Option<Value>,
    /// `allOf`, `anyOf`, `oneOf`, `not`, `if`/`then`/`else`.
    #[serde(flatten, skip_serializing_if = "Option::is_none")]
    pub subschemas: Option<Box<SubschemaValidation>>,
    /// `multipleOf`, `minimum`, `maximum` and the exclusive bounds.
    #[serde(flatten, skip_serializing_if = "Option::is_none")]
    pub number: Option<Box<NumberValidation>>,
    /// `minLength`, `maxLength`, `pattern`.
    #[serde(flatten, skip_serializing_if = "Option::is_none")]
    pub string: Option<Box<StringValidation>>,
    /// `items`, `minItems`, `uniqueItems` and the like.
    #[serde(flatten, skip_serializing_if = "Option::is_none")]
    pub array: Option<Box<ArrayValidation>>,
    /// `properties`, `required`, `additionalProperties` and the like.
    #[serde(flatten, skip_serializing_if = "Option::is_none")]
    pub object: Option<Box<ObjectValidation>>,
    /// The `$ref` keyword.
    #[serde(rename = "$ref", skip_serializing_if = "Option::is_none")]
    pub reference: Option<String>,
    /// Any other keyword, written as is.
    #[serde(flatten)]
    pub extensions: Map<String, Value>,
}

macro_rules! get_or_insert_default {
    ($($(#[$doc:meta])* $name:ident: $ty:ty,)*) => {
        $(
            $(#[$doc])*
            pub fn $name(&mut self) -> &mut $ty {
                self.$name.get_or_insert_with(Default::default)
            }
        )*
    };
}

impl SchemaObject {
    /// A schema object that is only a reference.
    pub fn new_ref(reference: String) -> Self {
        SchemaObject {
            reference: Some(reference),
            ..Default::default()
        }
    }

    /// Whether this object holds a `$ref`.
    pub fn is_ref(&self) -> bool {
        self.reference.is_some()
    }

    /// Whether `type` names `ty` (alone or in its list).
    pub fn has_type(&self, ty: InstanceType) -> bool {
        self.instance_type.as_ref().is_some_and(|t| t.contains(&ty))
    }

    get_or_insert_default! {
        /// The metadata, created empty when absent.
        metadata: Metadata,
        /// The subschema part, created empty when absent.
        subschemas: SubschemaValidation,
        /// The number part, created empty when absent.
        number: NumberValidation,
        /// The string part, created empty when absent.
        string: StringValidation,
        /// The array part, created empty when absent.
        array: ArrayValidation,
        /// The object part, created empty when absent.
        object: ObjectValidation,
    }
}

/// Annotations: they describe a value but accept or refuse nothing.
#[derive(Debug, Clone, PartialEq, Default, Serialize)]
#[serde(rename_all = "camelCase")]
pub struct Metadata {
    /// The `$id` keyword.
    #[serde(rename = "$id", skip_serializing_if = "Option::is_none")]
    pub id: Option<String>,
    /// The `title` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub title: Option<String>,
    /// The `description` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub description: Option<String>,
    /// The `default` keyword; `Some(Value::Null)` is the default `null`.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub default: Option<Value>,
    /// The `deprecated` keyword, written only when true.
    #[serde(skip_serializing_if = "is_false")]
    pub deprecated: bool,
    /// The `readOnly` keyword, written only when true.
    #[serde(skip_serializing_if = "is_false")]
    pub read_only: bool,
    /// The `writeOnly` keyword, written only when true.
    #[serde(skip_serializing_if = "is_false")]
    pub write_only: bool,
    /// The `examples` keyword, written only when not empty.
    #[serde(skip_serializing_if = "Vec::is_empty")]
    pub examples: Vec<Value>,
}

fn is_false(b: &bool) -> bool {
    !*b
}

/// Combinations of schemas.
#[derive(Debug, Clone, PartialEq, Default, Serialize)]
#[serde(rename_all = "camelCase")]
pub struct SubschemaValidation {
    /// The `allOf` keyword.
    #[serde(skip_serializing_if = "no_schemas")]
    pub all_of: Option<Vec<Schema>>,
    /// The `anyOf` keyword.
    #[serde(skip_serializing_if = "Option::is_none", serialize_with = "choice")]
    pub any_of: Option<Vec<Schema>>,
    /// The `oneOf` keyword.
    #[serde(skip_serializing_if = "Option::is_none", serialize_with = "choice")]
    pub one_of: Option<Vec<Schema>>,
    /// The `not` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub not: Option<Box<Schema>>,
    /// The `if` keyword.
    #[serde(rename = "if", skip_serializing_if = "Option::is_none")]
    pub if_schema: Option<Box<Schema>>,
    /// The `then` keyword.
    #[serde(rename = "then", skip_serializing_if = "Option::is_none")]
    pub then_schema: Option<Box<Schema>>,
    /// The `else` keyword.
    #[serde(rename = "else", skip_serializing_if = "Option::is_none")]
    pub else_schema: Option<Box<Schema>>,
}

fn no_items(items: &Option<SingleOrVec<Schema>>) -> bool {
    match items {
        None => true,
        Some(SingleOrVec::Vec(v)) => v.is_empty(),
        Some(SingleOrVec::Single(_)) => false,
    }
}

// Draft-07 wants at least one schema in `anyOf` and `oneOf`; an empty choice accepts nothing,
// which `[false]` says validly (an enum without variants).
fn choice<S: Serializer>(schemas: &Option<Vec<Schema>>, serializer: S) -> Result<S::Ok, S::Error> {
    match schemas {
        Some(v) if v.is_empty() => [Schema::Bool(false)].serialize(serializer),
        other => other.serialize(serializer),
    }
}

// An empty `allOf` accepts everything, like no `allOf` at all.
fn no_schemas(schemas: &Option<Vec<Schema>>) -> bool {
    !matches!(schemas, Some(v) if !v.is_empty())
}

/// Constraints on numbers. Integral bounds are written as JSON integers (`255`, not `255.0`).
///
/// The bounds are `f64`s; an integer bound that an `f64` cannot hold (`i64::MAX`, `u64::MAX`)
/// also has its exact value in `exact_minimum` / `exact_maximum`, which is written in place of
/// the `f64` as long as the two agree. Bounds beyond 64 bits (those of `u128` and `i128`) are
/// not written at all: without serde_json's `arbitrary_precision` a JSON number holds at most a
/// 64-bit integer, and a float would be off by one.
#[derive(Debug, Clone, PartialEq, Default)]
pub struct NumberValidation {
    /// The `multipleOf` keyword.
    pub multiple_of: Option<f64>,
    /// The `maximum` keyword.
    pub maximum: Option<f64>,
    /// The `exclusiveMaximum` keyword (a number, as in draft-07).
    pub exclusive_maximum: Option<f64>,
    /// The `minimum` keyword.
    pub minimum: Option<f64>,
    /// The `exclusiveMinimum` keyword (a number, as in draft-07).
    pub exclusive_minimum: Option<f64>,
    /// The exact value of `minimum`, written instead of it while `minimum` is this number as an
    /// `f64`; ignored once `minimum` is changed.
    pub exact_minimum: Option<serde_json::Number>,
    /// The exact value of `maximum`, written instead of it while `maximum` is this number as an
    /// `f64`; ignored once `maximum` is changed.
    pub exact_maximum: Option<serde_json::Number>,
}

impl NumberValidation {
    /// Sets `minimum` and `maximum` to an integer range, exactly: bounds beyond an `f64`'s
    /// precision also go to `exact_minimum` / `exact_maximum`, bounds beyond 64 bits are left
    /// out.
    pub fn set_integer_range(&mut self, min: i128, max: i128) {
        (self.minimum, self.exact_minimum) = integer_bound(min);
        (self.maximum, self.exact_maximum) = integer_bound(max);
    }
}

/// An integer as an `f64` bound, with its exact form when the `f64` is not exact; nothing when
/// no 64-bit JSON integer holds it.
fn integer_bound(value: i128) -> (Option<f64>, Option<serde_json::Number>) {
    let exact = match (i64::try_from(value), u64::try_from(value)) {
        (Ok(v), _) => serde_json::Number::from(v),
        (_, Ok(v)) => serde_json::Number::from(v),
        _ => return (None, None),
    };
    let approx = value as f64;
    if approx as i128 == value {
        (Some(approx), None)
    } else {
        (Some(approx), Some(exact))
    }
}

/// The JSON number of a bound: its exact form while it agrees with the `f64`, else the `f64`
/// (integral values that an i64 or u64 holds exactly are written as integers, so a bound reads
/// like the Rust value it came from).
fn bound_number(value: f64, exact: Option<&serde_json::Number>) -> Value {
    if let Some(exact) = exact {
        if exact.as_f64() == Some(value) {
            return Value::Number(exact.clone());
        }
    }
    const TWO_63: f64 = 9_223_372_036_854_775_808.0;
    const TWO_64: f64 = 18_446_744_073_709_551_616.0;
    if value.fract() == 0.0 && (-TWO_63..TWO_63).contains(&value) {
        (value as i64).into()
    } else if value.fract() == 0.0 && (0.0..TWO_64).contains(&value) {
        (value as u64).into()
    } else {
        value.into()
    }
}

use read::NUMBER_KEYS;

impl Serialize for NumberValidation {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        use serde::ser::SerializeMap;
        let exact = [None, self.exact_maximum.as_ref(), None, self.exact_minimum.as_ref(), None];
        let values = [
            self.multiple_of,
            self.maximum,
            self.exclusive_maximum,
            self.minimum,
            self.exclusive_minimum,
        ];
        let mut map = serializer.serialize_map(None)?;
        for ((key, value), exact) in NUMBER_KEYS.iter().zip(values).zip(exact) {
            if let Some(value) = value {
                map.serialize_entry(key, &bound_number(value, exact))?;
            }
        }
        map.end()
    }
}

// Each part reads its keywords from a map alone, by the reader of schemas (a part's other keys
// are ignored): derived impls would be one more reader to compile and keep in step.
macro_rules! read_alone {
    ($($part:ty => $read:path,)*) => {$(
        impl<'de> Deserialize<'de> for $part {
            fn deserialize<D: Deserializer<'de>>(deserializer: D) -> Result<Self, D::Error> {
                let map = serde_json::Map::<String, Value>::deserialize(deserializer)?;
                $read(map).map_err(D::Error::custom)
            }
        }
    )*};
}

read_alone! {
    Metadata => read::metadata,
    SubschemaValidation => read::subschemas,
    NumberValidation => read::number,
    StringValidation => read::string_part,
    ArrayValidation => read::array,
    ObjectValidation => read::object,
}

/// Constraints on strings.
#[derive(Debug, Clone, PartialEq, Default, Serialize)]
#[serde(rename_all = "camelCase")]
pub struct StringValidation {
    /// The `maxLength` keyword, in characters.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub max_length: Option<u32>,
    /// The `minLength` keyword, in characters.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub min_length: Option<u32>,
    /// The `pattern` keyword: an ECMA 262 regular expression, not anchored.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub pattern: Option<String>,
}

/// Constraints on arrays.
#[derive(Debug, Clone, PartialEq, Default, Serialize)]
#[serde(rename_all = "camelCase")]
pub struct ArrayValidation {
    /// The `items` keyword: one schema for every item, or one per position. An empty list (a
    /// tuple of nothing) is not written, as draft-07 wants at least one schema in a list;
    /// `maxItems` says the rest.
    #[serde(skip_serializing_if = "no_items")]
    pub items: Option<SingleOrVec<Schema>>,
    /// The `prefixItems` keyword of 2020-12: one schema per position, `items` then describes
    /// the rest.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub prefix_items: Option<Vec<Schema>>,
    /// The `additionalItems` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub additional_items: Option<Box<Schema>>,
    /// The `maxItems` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub max_items: Option<u32>,
    /// The `minItems` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub min_items: Option<u32>,
    /// The `uniqueItems` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub unique_items: Option<bool>,
    /// The `contains` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub contains: Option<Box<Schema>>,
}

/// Constraints on objects.
#[derive(Debug, Clone, PartialEq, Default, Serialize)]
#[serde(rename_all = "camelCase")]
pub struct ObjectValidation {
    /// The `maxProperties` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub max_properties: Option<u32>,
    /// The `minProperties` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub min_properties: Option<u32>,
    /// The `required` keyword.
    #[serde(skip_serializing_if = "Set::is_empty")]
    pub required: Set<String>,
    /// The `properties` keyword.
    #[serde(skip_serializing_if = "Map::is_empty")]
    pub properties: Map<String, Schema>,
    /// The `patternProperties` keyword.
    #[serde(skip_serializing_if = "Map::is_empty")]
    pub pattern_properties: Map<String, Schema>,
    /// The `additionalProperties` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub additional_properties: Option<Box<Schema>>,
    /// The `propertyNames` keyword.
    #[serde(skip_serializing_if = "Option::is_none")]
    pub property_names: Option<Box<Schema>>,
}

/// The primitive types of the `type` keyword.
#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord, Hash, Serialize, Deserialize)]
#[serde(rename_all = "lowercase")]
pub enum InstanceType {
    /// `null`
    Null,
    /// `boolean`
    Boolean,
    /// `object`
    Object,
    /// `array`
    Array,
    /// `number`
    Number,
    /// `string`
    String,
    /// `integer`
    Integer,
}

/// One value or a list of them, as `type` and `items` allow.
#[derive(Debug, Clone, PartialEq, Serialize, Deserialize)]
#[serde(untagged)]
pub enum SingleOrVec<T> {
    /// A single value.
    Single(Box<T>),
    /// A list of values.
    Vec(Vec<T>),
}

impl<T> From<T> for SingleOrVec<T> {
    fn from(single: T) -> Self {
        SingleOrVec::Single(Box::new(single))
    }
}

impl<T> From<Vec<T>> for SingleOrVec<T> {
    fn from(vec: Vec<T>) -> Self {
        SingleOrVec::Vec(vec)
    }
}

impl<T: PartialEq> SingleOrVec<T> {
    /// Whether `x` is the single value or one of the list.
    pub fn contains(&self, x: &T) -> bool {
        match self {
            SingleOrVec::Single(s) => &**s == x,
            SingleOrVec::Vec(v) => v.contains(x),
        }
    }
}

impl<T> SingleOrVec<T> {
    /// The values as a slice.
    pub fn as_slice(&self) -> &[T] {
        match self {
            SingleOrVec::Single(s) => std::slice::from_ref(&**s),
            SingleOrVec::Vec(v) => v,
        }
    }
}
