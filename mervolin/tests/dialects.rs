//! The dialects of the generator (draft-07, 2019-09, 2020-12, OpenAPI 3.0), the visitors they
//! are built from, and `schema_for_value!`.
//!
//! Every test suite that checks a type through `Batch::of` or the serde oracle checks it in all
//! four dialects; this file tests what tells the dialects apart.

#![allow(dead_code)]

mod support;

use mervolin::generator::{SchemaGenerator, SchemaSettings};
use mervolin::schema::{RootSchema, Schema, SchemaObject};
use mervolin::visit::{self, GenVisitor, Visitor};
use mervolin::JsonSchema;
use serde::{Deserialize, Serialize};
use serde_json::{json, Value};
use std::collections::BTreeMap;
use support::{schema_json_in, Batch, Dialect};

#[derive(Serialize, Deserialize, JsonSchema)]
struct Point {
    x: i64,
    y: i64,
}

#[derive(Serialize, Deserialize, JsonSchema)]
enum Kind {
    Small,
    Large,
}

/// A service's settings, the kind of type a user publishes in an API description.
#[derive(Serialize, Deserialize, JsonSchema)]
struct Service {
    /// Bytes served so far.
    served: u64,
    origin: Option<Point>,
    kind: Option<Kind>,
    #[mervolin(example = "sample_name")]
    name: Option<String>,
    span: (u8, String),
    marker: (),
    extra: serde_json::Value,
}

fn sample_name() -> &'static str {
    "edge"
}

fn to_json(value: &impl Serialize) -> Value {
    serde_json::to_value(value).unwrap()
}

#[test]
fn dialects_differ_in_meta_schema_and_where_definitions_live() {
    let cases = [
        (Dialect::Draft07, json!("http://json-schema.org/draft-07/schema#"), "#/definitions/Point", "/definitions/Point"),
        (Dialect::Draft2019_09, json!("https://json-schema.org/draft/2019-09/schema"), "#/$defs/Point", "/$defs/Point"),
        (Dialect::Draft2020_12, json!("https://json-schema.org/draft/2020-12/schema"), "#/$defs/Point", "/$defs/Point"),
        (Dialect::OpenApi3, Value::Null, "#/components/schemas/Point", "/components/schemas/Point"),
    ];
    for (dialect, meta, reference, location) in cases {
        let json = schema_json_in::<Vec<Point>>(dialect);
        assert_eq!(json["$schema"], meta, "{dialect:?}");
        assert_eq!(json["items"]["$ref"], reference, "{dialect:?}");
        assert_eq!(json.pointer(location).unwrap()["required"], json!(["x", "y"]), "{dialect:?}: {json}");
        // Read back, the document keeps where its definitions live.
        let root: RootSchema = serde_json::from_value(json.clone()).unwrap();
        assert_eq!(root.definitions_path, reference.strip_suffix("Point").unwrap());
        assert_eq!(to_json(&root), json, "{dialect:?}");
    }
    // OpenAPI 3.1 documents hold 2020-12 schemas among their components.
    let settings = SchemaSettings::draft2020_12().with(|s| s.definitions_path = "#/components/schemas/".to_owned());
    let json = to_json(&settings.into_generator().into_root_schema_for::<Vec<Point>>());
    assert_eq!(json["items"]["$ref"], "#/components/schemas/Point");
    let mut b = Batch::new();
    b.schema_in(Dialect::Draft2020_12, "OpenAPI 3.1", &json).accept(json!([{"x": 1, "y": 2}])).reject(json!([{"x": 1}]));
    b.check();

    assert_eq!(SchemaSettings::default(), SchemaSettings::draft07());
    assert_ne!(SchemaSettings::draft2020_12(), SchemaSettings::draft2019_09());
}

#[test]
fn a_service_in_2020_12_and_in_openapi_3() {
    let draft = schema_json_in::<Service>(Dialect::Draft2020_12);
    let props = &draft["properties"];
    assert_eq!(props["served"]["maximum"], json!(u64::MAX));
    assert_eq!(props["span"]["prefixItems"][1], json!({"type": "string"}));
    assert_eq!(props["span"].get("items"), None);
    assert_eq!(props["name"]["type"], json!(["string", "null"]));
    assert_eq!(props["origin"]["anyOf"][0], json!({"$ref": "#/$defs/Point"}));

    let openapi = schema_json_in::<Service>(Dialect::OpenApi3);
    let props = &openapi["properties"];
    let null_only = json!({"type": "object", "nullable": true, "enum": [null]});
    assert_eq!(props["served"]["maximum"], json!(u64::MAX));
    assert_eq!(props["name"], json!({"type": "string", "nullable": true, "example": "edge"}));
    assert_eq!(props["origin"]["anyOf"], json!([{"$ref": "#/components/schemas/Point"}, null_only]));
    assert_eq!(props["kind"]["anyOf"][1], null_only);
    assert_eq!(props["marker"], null_only);
    assert_eq!(props["extra"], json!({}));
    assert_eq!(props["span"]["items"]["anyOf"][1], json!({"type": "string"}));
    assert_eq!(props["span"]["maxItems"], 2);
    assert_eq!(openapi.pointer("/components/schemas/Kind/enum"), Some(&json!(["Small", "Large"])));

    // A nullable enum lists `null` among its values, as `nullable` alone does not admit it.
    let kind = serde_json::to_value(SchemaSettings::openapi3().with(|s| s.inline_subschemas = true).into_generator().into_root_schema_for::<Option<Kind>>()).unwrap();
    assert_eq!(kind, json!({"type": "string", "enum": ["Small", "Large", null], "nullable": true}));

    let service = Service {
        served: u64::MAX,
        origin: Some(Point { x: i64::MIN, y: i64::MAX }),
        kind: None,
        name: Some("a".into()),
        span: (255, "s".into()),
        marker: (),
        extra: json!({"any": [1]}),
    };
    let mut b = Batch::new();
    b.of::<Service>("Service")
        .accept(&service)
        .accept(json!({"served": 0, "origin": null, "kind": "Small", "name": null, "span": [0, ""], "marker": null, "extra": null}))
        .reject_all([
            json!({"served": -1, "span": [0, ""], "marker": null, "extra": 1}),
            json!({"served": 1, "kind": "Medium", "span": [0, ""], "marker": null, "extra": 1}),
            json!({"served": 1, "span": [0, ""], "marker": 0, "extra": 1}),
            json!({"served": 1, "origin": {"x": 1}, "span": [0, ""], "marker": null, "extra": 1}),
        ]);
    b.check();
}

/// Each built-in visitor on a schema of its concern; a second pass changes nothing.
#[test]
fn built_in_visitors_translate_one_concern_each() {
    let cases: Vec<(&str, Box<dyn GenVisitor>, Value, Value)> = vec![
        (
            "prefix items",
            Box::new(visit::ReplacePrefixItems),
            json!({"type": "array", "items": [{"type": "string"}, true], "additionalItems": false, "properties": {"a": {"items": [true]}}}),
            json!({"type": "array", "prefixItems": [{"type": "string"}, true], "items": false, "properties": {"a": {"prefixItems": [true]}}}),
        ),
        (
            "tuple items",
            Box::new(visit::ReplaceTupleItems),
            json!({"type": "array", "items": [{"type": "string"}, {"type": "string"}], "additionalItems": false, "properties": {
                "a": {"type": "array"},
                "open": {"items": [{"type": "string"}, false]},
                "rest": {"items": [{"type": "string"}], "additionalItems": {"type": "integer"}},
                "bounded": {"items": [{"type": "string"}, {"type": "integer"}], "maxItems": 2},
                "prefix": {"prefixItems": [{"type": "string"}], "items": {"type": "integer"}}
            }}),
            json!({"type": "array", "items": {"type": "string"}, "properties": {
                "a": {"type": "array", "items": {}},
                "open": {"items": true},
                "rest": {"items": {"anyOf": [{"type": "string"}, {"type": "integer"}]}},
                "bounded": {"items": {"anyOf": [{"type": "string"}, {"type": "integer"}]}, "maxItems": 2},
                "prefix": {"items": {"anyOf": [{"type": "string"}, {"type": "integer"}]}}
            }}),
        ),
        (
            "boolean schemas",
            Box::new(visit::ReplaceBoolSchemas { skip_additional_properties: true }),
            json!({"properties": {"a": true, "b": false}, "additionalProperties": false, "items": {"additionalProperties": true}, "anyOf": []}),
            json!({"properties": {"a": {}, "b": {"not": {}}}, "additionalProperties": false, "items": {"additionalProperties": true}, "anyOf": [{"not": {}}]}),
        ),
        (
            "constants",
            Box::new(visit::ReplaceConstValue),
            json!({"const": 1, "not": {"const": "x"}, "properties": {"none": {"enum": []}, "both": {"const": 2, "enum": [1, 2]}}}),
            json!({"enum": [1], "not": {"enum": ["x"]}, "properties": {"none": {"not": {}}, "both": {"enum": [2]}}}),
        ),
        (
            "examples",
            Box::new(visit::SetSingleExample),
            json!({"examples": [1, 2], "items": {"examples": [null]}}),
            json!({"example": 1, "items": {"example": null}}),
        ),
        (
            "null type",
            Box::new(visit::ReplaceNullType),
            json!({"type": ["string", "null"], "enum": ["a"], "properties": {"n": {"type": "null", "title": "N"}, "two": {"type": ["string", "integer", "null"]}}}),
            json!({"type": "string", "nullable": true, "enum": ["a", null], "properties": {
                "n": {"type": "object", "nullable": true, "enum": [null], "title": "N"},
                "two": {"allOf": [{"anyOf": [{"type": "string"}, {"type": "integer"}, {"type": "object", "nullable": true, "enum": [null]}]}]}
            }}),
        ),
        (
            "exclusive bounds",
            Box::new(visit::ReplaceExclusiveBounds),
            json!({"exclusiveMinimum": 0, "minimum": -1, "maximum": 5, "exclusiveMaximum": 7}),
            json!({"minimum": 0, "exclusiveMinimum": true, "maximum": 5}),
        ),
        (
            "keywords OpenAPI 3.0 lacks",
            Box::new(visit::RemoveUnsupportedKeywords),
            json!({"$id": "urn:x", "if": true, "then": false, "contains": {}, "propertyNames": {}, "patternProperties": {"^a": {}}, "title": "kept"}),
            json!({"title": "kept"}),
        ),
    ];
    for (label, mut visitor, input, expected) in cases {
        let mut schema: Schema = serde_json::from_value(input).unwrap();
        visitor.visit_schema(&mut schema);
        assert_eq!(to_json(&schema), expected, "{label}");
        visitor.visit_schema(&mut schema);
        assert_eq!(to_json(&schema), expected, "{label}, visited twice");
    }
}

/// Counts the visits of every schema object in `x-visits`.
#[derive(Debug, Clone)]
struct CountVisits;

impl Visitor for CountVisits {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        let count = schema.extensions.get("x-visits").and_then(Value::as_u64).unwrap_or(0);
        schema.extensions.insert("x-visits".to_owned(), json!(count + 1));
        visit::visit_schema_object(self, schema);
    }
}

fn visit_counts(json: &Value, counts: &mut Vec<u64>) {
    match json {
        Value::Object(map) => {
            if let Some(n) = map.get("x-visits") {
                counts.push(n.as_u64().unwrap());
            }
            map.iter().filter(|(k, _)| *k != "x-visits").for_each(|(_, v)| visit_counts(v, counts));
        }
        Value::Array(list) => list.iter().for_each(|v| visit_counts(v, counts)),
        _ => {}
    }
}

#[test]
fn visitors_see_every_schema_once() {
    for dialect in Dialect::ALL {
        let settings = dialect.settings().with(|s| s.visitors.push(Box::new(CountVisits)));
        let mut gen = settings.into_generator();
        let root = to_json(&gen.root_schema_for::<Vec<Service>>());
        // Nothing that takes part in validation is left unvisited, nothing is visited twice.
        let mut counts = Vec::new();
        visit_counts(&root, &mut counts);
        assert!(counts.len() > 15 && counts.iter().all(|n| *n == 1), "{dialect:?}: {counts:?}\n{root}");
        assert_eq!(root.pointer("/components/schemas/Point/x-visits").or(root.pointer("/definitions/Point/x-visits")).or(root.pointer("/$defs/Point/x-visits")), Some(&json!(1)));

        // A schema handed out of the generator is visited; the definitions it collects too.
        let option = to_json(&gen.subschema_for::<Option<Kind>>());
        assert_eq!(option["x-visits"], 1, "{dialect:?}: {option}");
        assert_eq!(to_json(&gen.definitions()["Kind"])["x-visits"], 1);
        assert_eq!(to_json(&gen.subschema_for::<Point>())["x-visits"], 1);
    }
}

#[test]
fn openapi_component_names_keep_to_the_characters_it_allows() {
    #[derive(Serialize, Deserialize, JsonSchema)]
    #[mervolin(rename = "tree node/α")]
    struct Node {
        kids: Vec<Node>,
    }
    let json = schema_json_in::<Node>(Dialect::OpenApi3);
    assert_eq!(json["properties"]["kids"]["items"]["$ref"], "#/components/schemas/tree_node__");
    assert!(json["components"]["schemas"]["tree_node__"].is_object(), "{json}");
    // The other dialects keep the name, escaped in the reference.
    let draft = schema_json_in::<Node>(Dialect::Draft2020_12);
    assert!(draft["$defs"]["tree node/α"].is_object(), "{draft}");
}

/// The OpenAPI 3.0 checks of the test helper refuse what draft-07 writes and OpenAPI does not
/// have, so that a schema passing them is an OpenAPI schema object.
#[test]
fn the_openapi_checks_refuse_draft_07_forms() {
    let forms = [
        json!({"type": ["string", "null"]}),
        json!({"type": "null"}),
        json!({"const": 1}),
        json!({"items": [{"type": "string"}], "type": "array"}),
        json!({"type": "array"}),
        json!({"properties": {"a": true}}),
        json!({"$schema": "http://json-schema.org/draft-07/schema#"}),
        json!({"examples": [1]}),
        json!({"exclusiveMinimum": 1}),
        json!({"enum": []}),
        json!({"nullable": true}),
        json!({"$ref": "#/definitions/A"}),
        json!({"prefixItems": [true]}),
        json!({"components": {"schemas": {"a b": {}}}}),
    ];
    let mut b = Batch::new();
    for form in &forms {
        b.schema_in(Dialect::OpenApi3, form.to_string(), form);
    }
    b.schema_in(Dialect::OpenApi3, "valid", json!({"type": "string", "nullable": true, "example": "a", "x-any": [1]}))
        .accept(json!(null))
        .reject(json!(1));
    let failures = b.failures();
    for form in &forms {
        assert!(failures.iter().any(|f| f.starts_with(&format!("{form} [OpenAPI 3.0]: not a OpenAPI 3.0 schema"))), "{form} passed: {failures:#?}");
    }
    assert!(!failures.iter().any(|f| f.starts_with("valid")), "{failures:#?}");
}

/// A configuration type without a schema of its own.
#[derive(Serialize)]
struct Config {
    name: String,
    port: u16,
    ratio: f64,
    hosts: Vec<String>,
    limits: BTreeMap<String, u32>,
    fallback: Option<String>,
    empty: Vec<u8>,
}

#[test]
fn schema_for_value_describes_the_sample() {
    let config = Config {
        name: "svc".into(),
        port: 8080,
        ratio: 0.5,
        hosts: vec!["a".into(), "b".into()],
        limits: BTreeMap::from([("rps".to_owned(), 10)]),
        fallback: None,
        empty: vec![],
    };
    let root = to_json(&mervolin::schema_for_value!(config));
    let sample = to_json(&config);
    assert_eq!(
        root,
        json!({
            "$schema": "http://json-schema.org/draft-07/schema#",
            "type": "object",
            "properties": {
                "name": {"type": "string"},
                "port": {"type": "integer"},
                "ratio": {"type": "number"},
                "hosts": {"type": "array", "items": {"type": "string"}},
                "limits": {"type": "object", "properties": {"rps": {"type": "integer"}}},
                "fallback": {"type": "null"},
                "empty": {"type": "array"}
            },
            "examples": [sample]
        })
    );
    // In every dialect the sample passes its own schema, and so does a value of another shape
    // in the places a sample cannot tell.
    let mut b = Batch::new();
    for dialect in Dialect::ALL {
        let mut gen = dialect.settings().into_generator();
        let schema = gen.root_schema_for_value(&config).unwrap();
        let mut other = sample.clone();
        other["empty"] = json!(["anything"]);
        other["extra"] = json!(1);
        b.schema_in(dialect, "Config", schema).accept(&sample).accept(other).reject(json!({"port": "80"}));
    }
    b.check();
    let openapi = to_json(&SchemaGenerator::new(SchemaSettings::openapi3()).root_schema_for_value(&config).unwrap());
    assert_eq!(openapi["example"], sample);
    assert_eq!(openapi["properties"]["empty"]["items"], json!({}));

    // A map with keys that are not strings has no JSON.
    let bad = BTreeMap::from([((1, 2), 3)]);
    assert!(SchemaGenerator::default().root_schema_for_value(&bad).is_err());
}
