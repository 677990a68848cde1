//! The schema vocabulary beyond titles and validation: `extend`, examples as values, `format`,
//! `read_only`/`write_only`, `multiple_of`, exclusive bounds, `min_properties`/`max_properties`,
//! `inline`, and patterns as the derive checks them. Each schema is checked in every dialect
//! against its meta-schema and against what serde writes and reads.

#![allow(dead_code)]

mod support;

use mervolin::generator::SchemaSettings;
use mervolin::JsonSchema;
use serde::{Deserialize, Serialize};
use serde_json::{json, Value};
use std::collections::BTreeMap;
use support::oracle::Table;
use support::{schema_json_in, Batch, Dialect};

const STEP: f64 = 0.25;

fn sample_invoice() -> Invoice {
    Invoice {
        id: "5f0c6a1e-2b7d-4c1a-9f3e-0a1b2c3d4e5f".into(),
        password: "hunter2".into(),
        total: 1.5,
        labels: BTreeMap::from([("k".to_owned(), "v".to_owned())]),
        copies: 1,
        line: Line { sku: "A-1".into(), qty: 2 },
        status: Status::Open,
    }
}

/// What a user publishing an API description reaches for, on one type.
#[derive(Serialize, Deserialize, JsonSchema, Clone)]
#[mervolin(extend("x-internal" = true, "x-owner" = {"team": "core", "tags": ["a", null, 1]}))]
#[mervolin(example = sample_invoice(), examples({"id": "x", "total": 2}, null))]
pub struct Invoice {
    #[mervolin(format = "uuid", read_only)]
    id: String,
    #[mervolin(write_only, examples("hunter2"))]
    password: String,
    #[mervolin(range(exclusive_min = 0, max = 100), multiple_of = "STEP")]
    total: f64,
    #[mervolin(min_properties = 1, max_properties = 2)]
    labels: BTreeMap<String, String>,
    // A key of the type's own schema is `extend`'s to replace.
    #[mervolin(extend("minimum" = 1, "x-order" = 3))]
    copies: u8,
    line: Line,
    status: Status,
}

#[derive(Serialize, Deserialize, JsonSchema, Clone)]
#[mervolin(inline, extend("x-kind" = "line"))]
pub struct Line {
    sku: String,
    #[mervolin(format = "int64")]
    qty: u32,
}

#[derive(Serialize, Deserialize, JsonSchema, Clone)]
pub enum Status {
    #[mervolin(extend("x-label" = "open"), examples("Open"))]
    Open,
    #[mervolin(read_only)]
    Closed { #[validate(range(exclusive_max = 10))] reason: u8 },
}

#[test]
fn keywords_in_the_draft_07_schema() {
    let schema = schema_json_in::<Invoice>(Dialect::Draft07);
    let p = |name: &str| schema["properties"][name].clone();
    assert_eq!(schema["x-internal"], true);
    assert_eq!(schema["x-owner"], json!({"team": "core", "tags": ["a", null, 1]}));
    assert_eq!(schema["examples"][0], serde_json::to_value(sample_invoice()).unwrap());
    assert_eq!(schema["examples"].as_array().unwrap()[1..], [json!({"id": "x", "total": 2}), Value::Null]);
    assert_eq!((p("id")["format"].clone(), p("id")["readOnly"].clone()), (json!("uuid"), json!(true)));
    assert_eq!((p("password")["writeOnly"].clone(), p("password")["examples"].clone()), (json!(true), json!(["hunter2"])));
    assert_eq!(p("total"), json!({"type": "number", "format": "double", "exclusiveMinimum": 0, "maximum": 100, "multipleOf": 0.25}));
    assert_eq!((p("labels")["minProperties"].clone(), p("labels")["maxProperties"].clone()), (json!(1), json!(2)));
    assert_eq!((p("copies")["minimum"].clone(), p("copies")["x-order"].clone()), (json!(1), json!(3)));
    // `inline`: written in place, no definition.
    assert_eq!(p("line")["x-kind"], "line");
    assert_eq!(p("line")["properties"]["qty"]["format"], "int64");
    let definitions: Vec<&String> = schema["definitions"].as_object().unwrap().keys().collect();
    assert_eq!(definitions, ["Status"]);
    let status = &schema["definitions"]["Status"]["oneOf"];
    assert_eq!((status[0]["x-label"].clone(), status[0]["examples"].clone()), (json!("open"), json!(["Open"])));
    assert_eq!(status[1]["readOnly"], true);
    assert_eq!(status[1]["properties"]["Closed"]["properties"]["reason"]["exclusiveMaximum"], 10);
}

#[test]
fn keywords_by_dialect() {
    // Drafts: exclusive bounds are numbers, examples a list.
    for dialect in [Dialect::Draft2019_09, Dialect::Draft2020_12] {
        let schema = schema_json_in::<Invoice>(dialect);
        assert_eq!(schema["properties"]["total"]["exclusiveMinimum"], 0, "{dialect:?}");
        assert_eq!(schema["examples"].as_array().map(Vec::len), Some(3), "{dialect:?}");
    }
    // OpenAPI 3.0: the bound with a flag, one `example`.
    let schema = schema_json_in::<Invoice>(Dialect::OpenApi3);
    let total = &schema["properties"]["total"];
    assert_eq!((total["minimum"].clone(), total["exclusiveMinimum"].clone()), (json!(0), json!(true)));
    assert_eq!(schema["example"], serde_json::to_value(sample_invoice()).unwrap());
    assert_eq!(schema.get("examples"), None);
    assert_eq!(schema["properties"]["password"]["example"], "hunter2");
    let reason = &schema["components"]["schemas"]["Status"]["oneOf"][1]["properties"]["Closed"]["properties"]["reason"];
    assert_eq!((reason["maximum"].clone(), reason["exclusiveMaximum"].clone()), (json!(10), json!(true)));
}

#[test]
fn serde_output_validates_and_the_bounds_refuse() {
    let with = |f: fn(&mut Invoice)| {
        let mut i = sample_invoice();
        f(&mut i);
        serde_json::to_value(i).unwrap()
    };
    let mut batch = Batch::new();
    batch
        .of::<Invoice>("Invoice")
        .accept(sample_invoice())
        .accept(with(|i| i.total = 100.0))
        .accept(with(|i| i.status = Status::Closed { reason: 9 }))
        .reject(with(|i| i.total = 0.0))
        .reject(with(|i| i.total = 0.3))
        .reject(with(|i| i.total = 100.25))
        .reject(with(|i| i.labels.clear()))
        .reject(with(|i| i.labels.extend([("a".into(), "b".into()), ("c".into(), "d".into())])))
        .reject(with(|i| i.copies = 0))
        .reject(with(|i| i.id = "not a uuid".into()))
        .reject(with(|i| i.status = Status::Closed { reason: 10 }));
    batch.check();
}

/// The annotations change nothing serde reads: the oracle decides every instance.
#[derive(Serialize, Deserialize, JsonSchema, Clone)]
#[mervolin(extend("x-a" = [1, 2]), examples({"Text": "t"}))]
pub enum Note {
    #[mervolin(format = "email", write_only)]
    Text(String),
    #[mervolin(extend("x-b" = {"c": null}))]
    Pair { #[mervolin(read_only, example = 7)] a: u8, b: Option<Line> },
    Empty,
}

#[test]
fn serde_decides_with_the_annotations() {
    let mut table = Table::new();
    table.case(
        vec![Note::Text("a@b.c".into()), Note::Pair { a: 1, b: None }, Note::Empty],
        vec![json!({"Pair": {"a": 1}}), json!({"Pair": {"a": 1, "b": {"sku": "s", "qty": 1}}}), json!("Text")],
        vec![json!({"Pair": {"a": "1", "b": null}}), json!({"Pair": {"a": 1, "b": {"sku": "s"}}})],
    );
    table.check();
}

#[derive(JsonSchema)]
#[mervolin(inline)]
pub struct Tree {
    children: Vec<Tree>,
}

#[derive(JsonSchema)]
#[mervolin(inline)]
pub struct Ping {
    pong: Option<Box<Pong>>,
}

#[derive(JsonSchema)]
#[mervolin(inline)]
pub struct Pong {
    ping: Ping,
}

/// A definition on the way ends the recursion: nothing to report.
#[derive(JsonSchema)]
#[mervolin(inline)]
pub struct Chain {
    next: Option<Box<Link>>,
}

#[derive(JsonSchema)]
pub struct Link {
    chain: Chain,
}

#[test]
#[should_panic(expected = "`Tree` is `#[mervolin(inline)]` but its schema contains itself")]
fn an_inline_type_that_contains_itself_panics() {
    let _ = mervolin::schema_for!(Tree);
}

#[test]
#[should_panic(expected = "`Ping` is `#[mervolin(inline)]` but its schema contains itself")]
fn an_inline_cycle_through_other_inline_types_panics() {
    let _ = mervolin::schema_for!(Ping);
}

#[test]
fn an_inline_cycle_through_a_definition_is_fine() {
    let schema = serde_json::to_value(mervolin::schema_for!(Chain)).unwrap();
    assert_eq!(schema["properties"]["next"]["anyOf"][0]["$ref"], "#/definitions/Link");
    assert_eq!(schema["definitions"]["Link"]["properties"]["chain"]["properties"]["next"]["anyOf"][0]["$ref"], "#/definitions/Link");
    let openapi = SchemaSettings::openapi3().into_generator().into_root_schema_for::<Chain>();
    assert!(serde_json::to_value(openapi).unwrap()["components"]["schemas"].get("Chain").is_none());
}

/// A keyword the schema model knows, given a value it cannot hold, is reported when the schema
/// is built.
#[derive(JsonSchema)]
pub struct BadKeyword {
    #[mervolin(extend("minimum" = "zero"))]
    a: u8,
}

#[test]
#[should_panic(expected = "`extend` gives a keyword a value it cannot have")]
fn an_extend_value_the_keyword_cannot_hold_panics() {
    let _ = mervolin::schema_for!(BadKeyword);
}
