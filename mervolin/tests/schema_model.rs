//! The schema model: its JSON form, reading it back, and `Schema::flatten`.

#![recursion_limit = "256"]

mod support;

use mervolin::schema::{RootSchema, Schema, SchemaObject};
use serde_json::{json, Value};
use support::Batch;

fn schema(value: Value) -> Schema {
    serde_json::from_value(value).unwrap()
}

fn to_json(schema: &impl serde::Serialize) -> Value {
    serde_json::to_value(schema).unwrap()
}

#[test]
fn json_round_trip_keeps_every_keyword() {
    let doc = json!({
        "$schema": "http://json-schema.org/draft-07/schema#",
        "$id": "urn:x", "title": "T", "description": "D", "default": null, "deprecated": true,
        "readOnly": true, "writeOnly": true, "examples": [1, null],
        "type": ["object", "null"], "format": "f", "enum": [1, "a"], "const": null,
        "allOf": [true], "anyOf": [false, {}], "oneOf": [{"$ref": "#/definitions/A"}],
        "not": {"type": "string"}, "if": true, "then": false, "else": {},
        "multipleOf": 2, "maximum": 10, "exclusiveMaximum": 11, "minimum": 0.5, "exclusiveMinimum": 0,
        "maxLength": 3, "minLength": 1, "pattern": "^a",
        "items": [true, {"type": "null"}], "additionalItems": false, "maxItems": 4, "minItems": 2,
        "uniqueItems": true, "contains": {"const": 1},
        "maxProperties": 5, "minProperties": 1, "required": ["a"],
        "properties": {"a": {"type": "integer"}}, "patternProperties": {"^x": true},
        "additionalProperties": false, "propertyNames": {"maxLength": 2},
        "x-custom": {"kept": true},
        "definitions": {"A": {"type": "boolean"}}
    });
    let root: RootSchema = serde_json::from_value(doc.clone()).unwrap();
    assert_eq!(root.schema.metadata.as_ref().unwrap().default, Some(Value::Null));
    assert_eq!(root.schema.const_value, Some(Value::Null));
    assert_eq!(root.schema.extensions["x-custom"], json!({"kept": true}));
    assert_eq!(to_json(&root), doc);

    let mut b = Batch::new();
    b.schema("round trip", &root);
    b.check();
}

/// Integer bounds beyond an f64's precision are read and written exactly; once a bound is
/// changed, the new value is written.
#[test]
fn integer_bounds_keep_their_exact_value() {
    let doc = json!({"type": "integer", "minimum": i64::MIN, "maximum": u64::MAX, "exclusiveMaximum": 1.5});
    let mut obj = schema(doc.clone()).into_object();
    assert_eq!(to_json(&obj), doc);
    obj.number().maximum = Some(100.0);
    assert_eq!(to_json(&obj)["maximum"], json!(100));

    let mut range = SchemaObject::default();
    range.number().set_integer_range(i64::MIN.into(), i64::MAX.into());
    assert_eq!(to_json(&range), json!({"minimum": i64::MIN, "maximum": i64::MAX}));
    range.number().set_integer_range(0, i128::MAX);
    assert_eq!(to_json(&range), json!({"minimum": 0}));
}

#[test]
fn empty_parts_are_left_out() {
    assert_eq!(to_json(&SchemaObject::default()), json!({}));
    let mut obj = SchemaObject::default();
    obj.object();
    obj.array();
    obj.metadata();
    assert_eq!(to_json(&obj), json!({}));
    assert_eq!(to_json(&Schema::Bool(false)), json!(false));
    assert_eq!(schema(json!(true)), Schema::Bool(true));
    assert!(serde_json::from_value::<Schema>(json!(1)).is_err());
}

#[test]
fn flatten_merges_objects() {
    let a = schema(json!({"type": "object", "properties": {"a": {"type": "string"}}, "required": ["a"]}));
    let b = schema(json!({"type": "object", "properties": {"b": true}, "required": ["b"], "additionalProperties": {"type": "integer"}}));
    assert_eq!(
        to_json(&a.flatten(b)),
        json!({
            "type": "object",
            "properties": {"a": {"type": "string"}, "b": true},
            "required": ["a", "b"],
            "additionalProperties": {"type": "integer"}
        })
    );
}

#[test]
fn flatten_keeps_what_it_cannot_merge() {
    // Each case: two schemas, instances both accept, instances one of them refuses.
    let cases = [
        (
            "oneOf on both sides",
            json!({"type": "object", "oneOf": [{"required": ["a"]}, {"required": ["b"]}]}),
            json!({"oneOf": [{"required": ["c"]}, {"required": ["d"]}]}),
            vec![json!({"a": 1, "c": 1}), json!({"b": 1, "d": 1})],
            vec![json!({"a": 1}), json!({"c": 1}), json!({"a": 1, "b": 1, "c": 1})],
        ),
        (
            "a $ref",
            json!({"type": "object", "properties": {"x": {"type": "integer"}}}),
            json!({"$ref": "#/definitions/D"}),
            vec![json!({"x": 1, "d": true})],
            vec![json!({"x": 1}), json!({"x": "1", "d": true})],
        ),
        (
            "the same property twice",
            json!({"type": "object", "properties": {"x": {"minimum": 1}}}),
            json!({"type": "object", "properties": {"x": {"maximum": 3}}}),
            vec![json!({"x": 2})],
            vec![json!({"x": 0}), json!({"x": 4})],
        ),
        (
            "types that meet in part",
            json!({"type": ["object", "null"]}),
            json!({"type": ["object", "string"]}),
            vec![json!({})],
            vec![json!(null), json!("s")],
        ),
        (
            "types that do not meet",
            json!({"type": "string"}),
            json!({"type": "integer"}),
            vec![],
            vec![json!("s"), json!(1)],
        ),
        (
            "a closed variant beside the container's properties",
            json!({"type": "object", "properties": {"id": {"type": "integer"}}, "required": ["id"]}),
            json!({"oneOf": [{"type": "object", "properties": {"A": true}, "required": ["A"], "additionalProperties": false}]}),
            vec![json!({"id": 1, "A": 0})],
            vec![json!({"id": 1, "A": 0, "other": 1}), json!({"A": 0})],
        ),
    ];
    let mut b = Batch::new();
    for (label, x, y, accept, reject) in cases {
        let mut merged = serde_json::to_value(schema(x).flatten(schema(y))).unwrap();
        merged["definitions"] = json!({"D": {"required": ["d"]}});
        b.schema(label, merged).accept_all(accept).reject_all(reject);
    }
    b.check();

    assert_eq!(Schema::Bool(true).flatten(schema(json!({"type": "string"}))), schema(json!({"type": "string"})));
    assert_eq!(schema(json!({"type": "string"})).flatten(Schema::Bool(false)), Schema::Bool(false));
}

/// A schema object is read keyword by keyword into its parts: each part reads as it reads alone
/// from the same document (the other parts' keywords ignored, a `null` as absent where the field
/// is optional), and a keyword of the wrong type fails the schema as it fails the part.
#[test]
fn schema_objects_read_their_parts_as_the_parts_read_alone() {
    use mervolin::schema::{
        ArrayValidation, Metadata, NumberValidation, ObjectValidation, StringValidation, SubschemaValidation,
    };
    fn alone<T: serde::de::DeserializeOwned>(doc: &Value) -> Result<T, String> {
        serde_json::from_value(doc.clone()).map_err(|e| e.to_string())
    }
    let docs = [
        json!({"title": null, "default": null, "examples": [], "deprecated": false}),
        json!({"$id": "urn:a", "readOnly": true, "writeOnly": false, "description": "d"}),
        json!({"allOf": null, "anyOf": [], "oneOf": [true, {"type": "string"}], "not": null, "if": {}}),
        json!({"minimum": 1.5, "maximum": u64::MAX, "multipleOf": 3, "exclusiveMaximum": -2}),
        json!({"maxLength": null, "minLength": 2, "pattern": "^x$"}),
        json!({"items": {"type": "null"}, "prefixItems": [false], "maxItems": 3, "uniqueItems": null}),
        json!({"items": [true, {}], "additionalItems": null, "contains": {"const": 1}}),
        json!({"required": ["b", "a", "b"], "properties": {"a": true}, "patternProperties": {},
               "additionalProperties": {"type": "integer"}, "propertyNames": null, "minProperties": 0}),
    ];
    for doc in &docs {
        let obj = alone::<Schema>(doc).unwrap().into_object();
        let case = doc.to_string();
        assert_eq!(obj.metadata.map(|m| *m).unwrap_or_default(), alone::<Metadata>(doc).unwrap(), "{case}");
        assert_eq!(obj.subschemas.map(|s| *s).unwrap_or_default(), alone::<SubschemaValidation>(doc).unwrap(), "{case}");
        assert_eq!(obj.number.map(|n| *n).unwrap_or_default(), alone::<NumberValidation>(doc).unwrap(), "{case}");
        assert_eq!(obj.string.map(|s| *s).unwrap_or_default(), alone::<StringValidation>(doc).unwrap(), "{case}");
        assert_eq!(obj.array.map(|a| *a).unwrap_or_default(), alone::<ArrayValidation>(doc).unwrap(), "{case}");
        assert_eq!(obj.object.map(|o| *o).unwrap_or_default(), alone::<ObjectValidation>(doc).unwrap(), "{case}");
        assert!(obj.extensions.is_empty(), "{case}");
    }
    // Each wrong keyword alongside the part that refuses it alone.
    let wrong: [(Value, fn(&Value) -> Result<(), String>); 10] = [
        (json!({"title": 1}), |d| alone::<Metadata>(d).map(drop)),
        (json!({"deprecated": null}), |d| alone::<Metadata>(d).map(drop)),
        (json!({"examples": {}}), |d| alone::<Metadata>(d).map(drop)),
        (json!({"anyOf": {}}), |d| alone::<SubschemaValidation>(d).map(drop)),
        (json!({"not": 3}), |d| alone::<SubschemaValidation>(d).map(drop)),
        (json!({"minimum": "0"}), |d| alone::<NumberValidation>(d).map(drop)),
        (json!({"minLength": -1}), |d| alone::<StringValidation>(d).map(drop)),
        (json!({"items": 5}), |d| alone::<ArrayValidation>(d).map(drop)),
        (json!({"required": [1]}), |d| alone::<ObjectValidation>(d).map(drop)),
        (json!({"properties": {"a": "b"}}), |d| alone::<ObjectValidation>(d).map(drop)),
    ];
    for (doc, part) in &wrong {
        let read = alone::<Schema>(doc).map(drop);
        assert!(read.is_err() && part(doc).is_err(), "{doc}: {read:?}");
        assert_eq!(read, part(doc), "{doc}");
    }
    // Flags of OpenAPI 3.0's exclusive bounds and unknown keywords are kept as they are.
    let obj = alone::<Schema>(&json!({"exclusiveMinimum": true, "x-a": null, "type": ["string"]})).unwrap().into_object();
    assert_eq!(obj.extensions.len(), 2);
    assert!(obj.number.is_none());
    assert_eq!(to_json(&obj), json!({"exclusiveMinimum": true, "x-a": null, "type": ["string"]}));
}
