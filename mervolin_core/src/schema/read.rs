//! Reading the schema model from JSON values: one reader, compiled once, for every keyword.
//!
//! Read through derived `Deserialize` impls, a schema would compile serde's readers of every
//! field type for serde_json's value deserializer into this crate; this reader works on `Value`s
//! alone, and the `Deserialize` impls of the model read a `Value` (or a map of them) first. Where
//! a value has the wrong JSON type, the error is serde's own.

use super::{
    ArrayValidation, InstanceType, Metadata, NumberValidation, ObjectValidation, Schema, SchemaObject,
    SingleOrVec, StringValidation, SubschemaValidation,
};
use crate::{Map, Set};
use serde::de::Error as _;
use serde::Deserialize;
use serde_json::{Error, Number, Value};

type JsonMap = serde_json::Map<String, Value>;

/// A schema: a boolean or a schema object.
pub(crate) fn schema(value: Value) -> Result<Schema, Error> {
    match value {
        Value::Bool(b) => Ok(Schema::Bool(b)),
        Value::Object(map) => schema_object(map).map(Schema::Object),
        other => Err(Error::custom(format!("a schema must be a boolean or an object, found {other}"))),
    }
}

/// A schema object; keywords the model does not know go to `extensions`.
pub(crate) fn schema_object(map: JsonMap) -> Result<SchemaObject, Error> {
    let mut obj = SchemaObject::default();
    for (key, value) in map {
        keyword(&mut obj, key, value)?;
    }
    Ok(obj)
}

/// Reads one keyword into its place; a part is created by the first of its keywords.
fn keyword(obj: &mut SchemaObject, key: String, value: Value) -> Result<(), Error> {
    match key.as_str() {
        "type" => obj.instance_type = Some(instance_types(value)?),
        "format" => obj.format = Some(string(value)?),
        "enum" => obj.enum_values = Some(values(value)?),
        "const" => obj.const_value = Some(value),
        "$ref" => obj.reference = Some(string(value)?),
        // OpenAPI 3.0 (and draft 4) write exclusive bounds as flags.
        "exclusiveMinimum" | "exclusiveMaximum" if value.is_boolean() => {
            obj.extensions.insert(key, value);
        }
        k if METADATA_KEYS.contains(&k) => metadata_keyword(obj.metadata(), k, value)?,
        k if SUBSCHEMA_KEYS.contains(&k) => subschema_keyword(obj.subschemas(), k, value)?,
        k if NUMBER_KEYS.contains(&k) => number_keyword(obj.number(), k, value)?,
        k if STRING_KEYS.contains(&k) => string_keyword(obj.string(), k, value)?,
        k if ARRAY_KEYS.contains(&k) => array_keyword(obj.array(), k, value)?,
        k if OBJECT_KEYS.contains(&k) => object_keyword(obj.object(), k, value)?,
        _ => {
            obj.extensions.insert(key, value);
        }
    }
    Ok(())
}

const METADATA_KEYS: &[&str] =
    &["$id", "title", "description", "default", "deprecated", "readOnly", "writeOnly", "examples"];
const SUBSCHEMA_KEYS: &[&str] = &["allOf", "anyOf", "oneOf", "not", "if", "then", "else"];
pub(super) const NUMBER_KEYS: [&str; 5] =
    ["multipleOf", "maximum", "exclusiveMaximum", "minimum", "exclusiveMinimum"];
const STRING_KEYS: &[&str] = &["maxLength", "minLength", "pattern"];
const ARRAY_KEYS: &[&str] =
    &["items", "prefixItems", "additionalItems", "maxItems", "minItems", "uniqueItems", "contains"];
const OBJECT_KEYS: &[&str] = &[
    "maxProperties",
    "minProperties",
    "required",
    "properties",
    "patternProperties",
    "additionalProperties",
    "propertyNames",
];

/// A part read from a map alone, as its own `Deserialize` reads it: the keys of other parts
/// are ignored.
fn part<T: Default>(map: JsonMap, keys: &[&str], read: fn(&mut T, &str, Value) -> Result<(), Error>) -> Result<T, Error> {
    let mut part = T::default();
    for (key, value) in map {
        if keys.contains(&key.as_str()) {
            read(&mut part, &key, value)?;
        }
    }
    Ok(part)
}

pub(super) fn metadata(map: JsonMap) -> Result<Metadata, Error> {
    part(map, METADATA_KEYS, metadata_keyword)
}

pub(super) fn subschemas(map: JsonMap) -> Result<SubschemaValidation, Error> {
    part(map, SUBSCHEMA_KEYS, subschema_keyword)
}

pub(super) fn number(map: JsonMap) -> Result<NumberValidation, Error> {
    part(map, &NUMBER_KEYS, number_keyword)
}

pub(super) fn string_part(map: JsonMap) -> Result<StringValidation, Error> {
    part(map, STRING_KEYS, string_keyword)
}

pub(super) fn array(map: JsonMap) -> Result<ArrayValidation, Error> {
    part(map, ARRAY_KEYS, array_keyword)
}

pub(super) fn object(map: JsonMap) -> Result<ObjectValidation, Error> {
    part(map, OBJECT_KEYS, object_keyword)
}

fn metadata_keyword(m: &mut Metadata, key: &str, value: Value) -> Result<(), Error> {
    match key {
        "$id" => m.id = optional(value, string)?,
        "title" => m.title = optional(value, string)?,
        "description" => m.description = optional(value, string)?,
        // A present `null` is a value here, not an absence.
        "default" => m.default = Some(value),
        "deprecated" => m.deprecated = boolean(value)?,
        "readOnly" => m.read_only = boolean(value)?,
        "writeOnly" => m.write_only = boolean(value)?,
        "examples" => m.examples = values(value)?,
        _ => {}
    }
    Ok(())
}

fn subschema_keyword(s: &mut SubschemaValidation, key: &str, value: Value) -> Result<(), Error> {
    match key {
        "allOf" => s.all_of = optional(value, schemas)?,
        "anyOf" => s.any_of = optional(value, schemas)?,
        "oneOf" => s.one_of = optional(value, schemas)?,
        "not" => s.not = optional(value, boxed_schema)?,
        "if" => s.if_schema = optional(value, boxed_schema)?,
        "then" => s.then_schema = optional(value, boxed_schema)?,
        "else" => s.else_schema = optional(value, boxed_schema)?,
        _ => {}
    }
    Ok(())
}

/// A bound is kept as an `f64`; an integer that an `f64` would round keeps its exact form too.
fn number_keyword(n: &mut NumberValidation, key: &str, value: Value) -> Result<(), Error> {
    let number = Number::deserialize(value)?;
    let approx = number.as_f64();
    let exact = || {
        let rounded = match (number.as_i64(), number.as_u64(), approx) {
            (Some(i), _, Some(x)) => x as i128 != i as i128,
            (_, Some(u), Some(x)) => x as i128 != u as i128,
            _ => false,
        };
        rounded.then(|| number.clone())
    };
    match key {
        "multipleOf" => n.multiple_of = approx,
        "maximum" => (n.maximum, n.exact_maximum) = (approx, exact()),
        "exclusiveMaximum" => n.exclusive_maximum = approx,
        "minimum" => (n.minimum, n.exact_minimum) = (approx, exact()),
        "exclusiveMinimum" => n.exclusive_minimum = approx,
        _ => {}
    }
    Ok(())
}

fn string_keyword(s: &mut StringValidation, key: &str, value: Value) -> Result<(), Error> {
    match key {
        "maxLength" => s.max_length = optional(value, count)?,
        "minLength" => s.min_length = optional(value, count)?,
        "pattern" => s.pattern = optional(value, string)?,
        _ => {}
    }
    Ok(())
}

fn array_keyword(a: &mut ArrayValidation, key: &str, value: Value) -> Result<(), Error> {
    match key {
        "items" => a.items = optional(value, items)?,
        "prefixItems" => a.prefix_items = optional(value, schemas)?,
        "additionalItems" => a.additional_items = optional(value, boxed_schema)?,
        "maxItems" => a.max_items = optional(value, count)?,
        "minItems" => a.min_items = optional(value, count)?,
        "uniqueItems" => a.unique_items = optional(value, boolean)?,
        "contains" => a.contains = optional(value, boxed_schema)?,
        _ => {}
    }
    Ok(())
}

fn object_keyword(o: &mut ObjectValidation, key: &str, value: Value) -> Result<(), Error> {
    match key {
        "maxProperties" => o.max_properties = optional(value, count)?,
        "minProperties" => o.min_properties = optional(value, count)?,
        "required" => o.required = names(value)?,
        "properties" => o.properties = schema_map(value)?,
        "patternProperties" => o.pattern_properties = schema_map(value)?,
        "additionalProperties" => o.additional_properties = optional(value, boxed_schema)?,
        "propertyNames" => o.property_names = optional(value, boxed_schema)?,
        _ => {}
    }
    Ok(())
}

/// `null` reads as absent, as serde reads an `Option`.
fn optional<T>(value: Value, read: fn(Value) -> Result<T, Error>) -> Result<Option<T>, Error> {
    match value {
        Value::Null => Ok(None),
        value => read(value).map(Some),
    }
}

fn string(value: Value) -> Result<String, Error> {
    String::deserialize(value)
}

fn boolean(value: Value) -> Result<bool, Error> {
    bool::deserialize(value)
}

fn count(value: Value) -> Result<u32, Error> {
    u32::deserialize(value)
}

fn values(value: Value) -> Result<Vec<Value>, Error> {
    Vec::<Value>::deserialize(value)
}

fn boxed_schema(value: Value) -> Result<Box<Schema>, Error> {
    schema(value).map(Box::new)
}

// Loops rather than `collect`: collecting into a sorted map or set would compile a sort.
fn schema_list(list: Vec<Value>) -> Result<Vec<Schema>, Error> {
    let mut schemas = Vec::with_capacity(list.len());
    for value in list {
        schemas.push(schema(value)?);
    }
    Ok(schemas)
}

fn schemas(value: Value) -> Result<Vec<Schema>, Error> {
    schema_list(values(value)?)
}

fn schema_map(value: Value) -> Result<Map<String, Schema>, Error> {
    let mut schemas = Map::new();
    for (key, value) in JsonMap::deserialize(value)? {
        schemas.insert(key, schema(value)?);
    }
    Ok(schemas)
}

fn names(value: Value) -> Result<Set<String>, Error> {
    let mut names = Set::new();
    for value in values(value)? {
        names.insert(string(value)?);
    }
    Ok(names)
}

/// The definitions of a document, by name.
pub(crate) fn definitions(value: Value) -> Result<Map<String, Schema>, Error> {
    schema_map(value)
}

// `type` and `items` are one value or a list; neither form fitting is reported as serde reports
// an untagged enum that nothing matched.
fn untagged_mismatch(_: Error) -> Error {
    Error::custom("data did not match any variant of untagged enum SingleOrVec")
}

fn items(value: Value) -> Result<SingleOrVec<Schema>, Error> {
    match value {
        Value::Array(list) => schema_list(list).map(SingleOrVec::Vec),
        single => boxed_schema(single).map(SingleOrVec::Single),
    }
    .map_err(untagged_mismatch)
}

fn instance_types(value: Value) -> Result<SingleOrVec<InstanceType>, Error> {
    match value {
        Value::Array(list) => {
            let mut types = Vec::with_capacity(list.len());
            for value in list {
                types.push(instance_type(value)?);
            }
            Ok(SingleOrVec::Vec(types))
        }
        single => instance_type(single).map(SingleOrVec::from),
    }
    .map_err(untagged_mismatch)
}

fn instance_type(value: Value) -> Result<InstanceType, Error> {
    const NAMES: [(&str, InstanceType); 7] = [
        ("null", InstanceType::Null),
        ("boolean", InstanceType::Boolean),
        ("object", InstanceType::Object),
        ("array", InstanceType::Array),
        ("number", InstanceType::Number),
        ("string", InstanceType::String),
        ("integer", InstanceType::Integer),
    ];
    let name = string(value)?;
    NAMES
        .iter()
        .find(|(n, _)| *n == name)
        .map(|(_, ty)| *ty)
        .ok_or_else(|| Error::custom(format!("unknown type `{name}`")))
}
