//! Derived struct schemas against serde's own deserializer.
//!
//! Every instance of the tables below goes through `serde_json::from_value`: whatever serde
//! accepts, the schema must accept, and whatever serde refuses, the schema must refuse. The
//! instances are chosen so that serde refuses them, if at all, for a reason a schema can state
//! (a missing field, a wrong type, an unknown field under `deny_unknown_fields`, a wrong tuple
//! length). Every schema is also checked against the draft-07 meta-schema.
//!
//! To add a type: derive `Serialize, Deserialize, JsonSchema` on it and add one `t.case::<T>(..)`
//! line to the table of its theme, with a few constructed values and hand-written instances.

#![allow(dead_code)]

mod support;

use mervolin::JsonSchema;
use serde::{Deserialize, Serialize};
use serde_json::{json, Value};
use std::borrow::Cow;
use std::collections::{BTreeMap, BTreeSet, HashMap, HashSet, VecDeque};
use std::marker::PhantomData;
use support::oracle::Table;
use support::{schema_json, Batch};

/// An object with these keys, in order, and these values.
fn object<'a>(pairs: impl IntoIterator<Item = (&'a str, Value)>) -> Value {
    Value::Object(pairs.into_iter().map(|(k, v)| (k.to_owned(), v)).collect())
}

// ---------------------------------------------------------------------------------------------
// Names: rename, rename(deserialize = ...), rename_all with every rule, raw identifiers.

#[derive(Serialize, Deserialize, JsonSchema)]
struct Renamed {
    #[serde(rename = "id")]
    ident: u32,
    #[serde(rename(deserialize = "in_name"))]
    read_as_in_name: String,
    // Written under another name, read under its own.
    #[serde(rename(serialize = "out_name"))]
    written_as_out_name: bool,
    #[serde(rename(serialize = "s", deserialize = "d"))]
    split: u8,
}

// Names that must be escaped in Rust literals, in JSON and in JSON pointers.
#[derive(Serialize, Deserialize, JsonSchema)]
struct OddNames {
    #[serde(rename = "quote\"back\\slash")]
    escaped: u8,
    #[serde(rename = r#"raw "string""#)]
    raw: u8,
    #[serde(rename = "ünï cödé/~0")]
    unicode: u8,
    #[serde(rename = "")]
    empty: u8,
}

// The rules change the case of ASCII letters only.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "SCREAMING-KEBAB-CASE")]
struct NonAscii {
    größe_wert: u8,
    ñu: bool,
}

// The definition is named after the renamed container, and its `$ref` must resolve.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename = "tree node/α~1")]
struct RenamedTree {
    label: String,
    kids: Vec<RenamedTree>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct RawIdents {
    r#type: String,
    r#match: u8,
    r#fn: Option<bool>,
}

// The same fields under each rule. `kept` is renamed explicitly, so no rule applies to it;
// `deser_side` is renamed only for serializing, so the rule still names it for reading.
macro_rules! rename_all_structs {
    ($($name:ident => $rule:tt,)*) => {$(
        #[derive(Serialize, Deserialize, JsonSchema)]
        #[serde(rename_all = $rule, deny_unknown_fields)]
        struct $name {
            very_tasty: u8,
            a: bool,
            http2_port: u16,
            r#type: String,
            #[serde(rename = "kept")]
            explicitly_renamed: u8,
            #[serde(rename(serialize = "ser_side"))]
            deser_side: bool,
        }

        impl $name {
            fn sample() -> Self {
                $name {
                    very_tasty: 7,
                    a: true,
                    http2_port: 8080,
                    r#type: "t".to_owned(),
                    explicitly_renamed: 1,
                    deser_side: false,
                }
            }
        }
    )*};
}

rename_all_structs! {
    LowerCase => "lowercase",
    UpperCase => "UPPERCASE",
    PascalCase => "PascalCase",
    CamelCase => "camelCase",
    SnakeCase => "snake_case",
    ScreamingSnakeCase => "SCREAMING_SNAKE_CASE",
    KebabCase => "kebab-case",
    ScreamingKebabCase => "SCREAMING-KEBAB-CASE",
}

/// The instance of a `rename_all_structs!` type whose keys are `names`, in field order.
fn rename_all_instance(names: [&str; 6]) -> Value {
    let values = [json!(7), json!(true), json!(8080), json!("t"), json!(1), json!(false)];
    object(names.into_iter().zip(values))
}

#[test]
fn field_names_are_the_names_serde_reads() {
    let mut t = Table::new();
    t.case(
        vec![Renamed { ident: 1, read_as_in_name: "x".into(), written_as_out_name: true, split: 2 }],
        vec![
            json!({"id": 1, "in_name": "x", "written_as_out_name": true, "d": 2}),
            json!({"id": 1, "in_name": "x", "written_as_out_name": true, "d": 2, "s": "ignored"}),
        ],
        vec![
            json!({"ident": 1, "in_name": "x", "written_as_out_name": true, "d": 2}),
            json!({"id": 1, "read_as_in_name": "x", "written_as_out_name": true, "d": 2}),
            json!({"id": 1, "in_name": "x", "out_name": true, "d": 2}),
            json!({"id": 1, "in_name": "x", "written_as_out_name": true, "s": 2}),
        ],
    );
    t.case(
        vec![
            RawIdents { r#type: "a".into(), r#match: 3, r#fn: None },
            RawIdents { r#type: "b".into(), r#match: 0, r#fn: Some(true) },
        ],
        vec![json!({"type": "a", "match": 1}), json!({"type": "a", "match": 1, "fn": null})],
        vec![json!({"r#type": "a", "r#match": 1}), json!({"type": "a", "match": 1, "fn": 0})],
    );
    t.case(
        vec![OddNames { escaped: 1, raw: 2, unicode: 3, empty: 4 }],
        vec![],
        vec![
            json!({"quote\"back\\slash": 1, "raw \"string\"": 2, "ünï cödé/~0": 3}),
            json!({"quote\"back\\slash": 1, "raw \"string\"": 2, "ünï cödé/~0": "3", "": 4}),
        ],
    );
    t.case(
        vec![NonAscii { größe_wert: 1, ñu: true }],
        vec![json!({"GRößE-WERT": 1, "ñU": true})],
        vec![json!({"GRÖSSE-WERT": 1, "ÑU": true}), json!({"GRößE-WERT": "1", "ñU": true})],
    );
    t.case(
        vec![RenamedTree {
            label: "a".into(),
            kids: vec![RenamedTree { label: "b".into(), kids: vec![] }],
        }],
        vec![],
        vec![json!({"label": "a", "kids": [{"label": "b", "kids": [{"label": 1, "kids": []}]}]})],
    );

    let source = ["very_tasty", "a", "http2_port", "type", "kept", "deser_side"];
    let with_ser_side = ["very_tasty", "a", "http2_port", "type", "kept", "ser_side"];
    macro_rules! rule {
        ($ty:ident, $names:expr, $ser_side:expr) => {
            t.case(
                vec![$ty::sample()],
                // The source names: right only for the rules that leave them unchanged.
                vec![rename_all_instance($names), rename_all_instance(source)],
                // Under the serialize-only name the field is unknown and its own name missing.
                vec![rename_all_instance($ser_side), rename_all_instance(with_ser_side)],
            )
        };
    }
    rule!(LowerCase,
        ["very_tasty", "a", "http2_port", "type", "kept", "deser_side"],
        ["very_tasty", "a", "http2_port", "type", "kept", "ser_side"]);
    rule!(UpperCase,
        ["VERY_TASTY", "A", "HTTP2_PORT", "TYPE", "kept", "DESER_SIDE"],
        ["VERY_TASTY", "A", "HTTP2_PORT", "TYPE", "kept", "ser_side"]);
    rule!(PascalCase,
        ["VeryTasty", "A", "Http2Port", "Type", "kept", "DeserSide"],
        ["VeryTasty", "A", "Http2Port", "Type", "kept", "ser_side"]);
    rule!(CamelCase,
        ["veryTasty", "a", "http2Port", "type", "kept", "deserSide"],
        ["veryTasty", "a", "http2Port", "type", "kept", "ser_side"]);
    rule!(SnakeCase,
        ["very_tasty", "a", "http2_port", "type", "kept", "deser_side"],
        ["very_tasty", "a", "http2_port", "type", "kept", "ser_side"]);
    rule!(ScreamingSnakeCase,
        ["VERY_TASTY", "A", "HTTP2_PORT", "TYPE", "kept", "DESER_SIDE"],
        ["VERY_TASTY", "A", "HTTP2_PORT", "TYPE", "kept", "ser_side"]);
    rule!(KebabCase,
        ["very-tasty", "a", "http2-port", "type", "kept", "deser-side"],
        ["very-tasty", "a", "http2-port", "type", "kept", "ser_side"]);
    rule!(ScreamingKebabCase,
        ["VERY-TASTY", "A", "HTTP2-PORT", "TYPE", "kept", "DESER-SIDE"],
        ["VERY-TASTY", "A", "HTTP2-PORT", "TYPE", "kept", "ser_side"]);
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Skipped and flattened fields, deny_unknown_fields.

#[derive(Serialize, Deserialize, JsonSchema)]
struct Skipping {
    kept: u32,
    #[serde(skip)]
    skipped: Vec<u8>,
    // Never written, but serde needs it when reading.
    #[serde(skip_serializing)]
    write_only: String,
    #[serde(skip_serializing_if = "Option::is_none")]
    maybe: Option<u8>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct SkippingStrict {
    kept: u32,
    // Not a field to serde, so under deny_unknown_fields its name is refused.
    #[serde(skip)]
    skipped: u8,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct Strict {
    a: u8,
    b: Option<String>,
}

#[derive(Serialize, Deserialize, JsonSchema, Clone)]
struct Point {
    x: i32,
    y: i32,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Meta {
    version: u32,
    #[serde(rename = "label")]
    name: String,
    note: Option<String>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatStruct {
    id: u32,
    #[serde(flatten)]
    position: Point,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatOption {
    id: u32,
    #[serde(flatten)]
    position: Option<Point>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatMap {
    id: u32,
    #[serde(flatten)]
    counts: BTreeMap<String, u32>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatTwo {
    #[serde(flatten)]
    position: Point,
    #[serde(flatten)]
    meta: Meta,
    done: bool,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatNested {
    #[serde(flatten)]
    inner: FlatStruct,
    extra: bool,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct FlatStrict {
    id: u32,
    #[serde(flatten)]
    position: Point,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "camelCase")]
struct FlatRenamed {
    record_id: u32,
    #[serde(flatten)]
    meta: Meta,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatOptionMap {
    id: u32,
    #[serde(flatten)]
    counts: Option<BTreeMap<String, u32>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Envelope<T> {
    id: u32,
    #[serde(flatten)]
    body: T,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct ClosedPoint {
    x: i32,
    y: i32,
}

// A flattened struct sees only its own keys, so its deny_unknown_fields never fires.
#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatClosed {
    id: u32,
    #[serde(flatten)]
    position: ClosedPoint,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct FlatStrictMap {
    id: u32,
    #[serde(flatten)]
    counts: BTreeMap<String, u32>,
}

// A struct that flattens, flattened in turn: under deny_unknown_fields it sees every key its
// container leaves, and refuses those that nothing takes.
#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatLeaf {
    a: u8,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct FlatStrictMid {
    #[serde(flatten)]
    leaf: FlatLeaf,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatTop {
    b: u8,
    #[serde(flatten)]
    mid: FlatStrictMid,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
enum FlatLeafChoice {
    First { f: u8 },
    Second(u8),
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct FlatStrictChoice {
    id: u8,
    #[serde(flatten)]
    choice: FlatLeafChoice,
}

// The map comes first and reads every key the container leaves, also the struct's.
#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatMapFirst {
    id: String,
    #[serde(flatten)]
    counts: BTreeMap<String, u32>,
    #[serde(flatten)]
    position: Point,
}

// A type that is already a definition (and refers to itself) flattened next to its use.
#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatTree {
    first: Tree,
    #[serde(flatten)]
    root: Tree,
}

// The flattened `Option` of a type whose definition is still being built when it is met (the
// root reaches `OptionalLoop` first, and `OptionalLoop` reaches itself through the field).
#[derive(Serialize, Deserialize, JsonSchema)]
struct OptionalLoop {
    #[serde(rename = "dot.ted")]
    items: Vec<Box<FlattensOptionalLoop>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlattensOptionalLoop {
    #[serde(flatten)]
    inner: Option<OptionalLoop>,
    n: u16,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct ReachesOptionalLoop(u8, OptionalLoop);

fn point() -> Point {
    Point { x: 1, y: -2 }
}

fn meta() -> Meta {
    Meta { version: 3, name: "m".into(), note: None }
}

#[test]
fn skipped_flattened_and_closed_structs() {
    let mut t = Table::new();
    t.case(
        vec![
            Skipping { kept: 1, skipped: vec![1], write_only: "w".into(), maybe: Some(2) },
            Skipping { kept: 2, skipped: vec![], write_only: "w".into(), maybe: None },
        ],
        vec![
            json!({"kept": 1, "write_only": "w"}),
            json!({"kept": 1, "write_only": "w", "maybe": null}),
            // A skipped field is no field: its name is ignored like any unknown key.
            json!({"kept": 1, "write_only": "w", "skipped": "anything"}),
        ],
        vec![
            json!({"kept": 1}),
            json!({"kept": 1, "write_only": "w", "maybe": 300}),
            json!({"kept": "1", "write_only": "w"}),
        ],
    );
    t.case(
        vec![SkippingStrict { kept: 1, skipped: 9 }],
        vec![json!({"kept": 1})],
        vec![json!({"kept": 1, "skipped": 0})],
    );
    t.case(
        vec![Strict { a: 1, b: None }, Strict { a: 2, b: Some("b".into()) }],
        vec![json!({"a": 1})],
        vec![json!({"a": 1, "c": 2}), json!({"b": "x"}), json!({"a": 1, "b": 2})],
    );
    t.case(
        vec![FlatStruct { id: 1, position: point() }],
        vec![json!({"id": 1, "x": 0, "y": 0, "other": true})],
        vec![json!({"id": 1, "x": 0}), json!({"id": 1, "position": {"x": 0, "y": 0}}), json!({"x": 0, "y": 0})],
    );
    t.case(
        vec![FlatOption { id: 1, position: Some(point()) }, FlatOption { id: 2, position: None }],
        // Without all of its fields the flattened value is just `None`.
        vec![json!({"id": 1}), json!({"id": 1, "x": 5})],
        vec![json!({"x": 0, "y": 0})],
    );
    t.case(
        vec![
            FlatMap { id: 1, counts: BTreeMap::new() },
            FlatMap { id: 2, counts: BTreeMap::from([("a".to_owned(), 1), ("b".to_owned(), 2)]) },
        ],
        vec![json!({"id": 1, "z": 0})],
        // Every key but `id` goes to the map, so its values must be counts.
        vec![json!({"id": 1, "z": "many"}), json!({"id": 1, "z": -1}), json!({"z": 1})],
    );
    t.case(
        vec![FlatTwo { position: point(), meta: meta(), done: true }],
        vec![json!({"x": 1, "y": 2, "version": 1, "label": "l", "note": "n", "done": false})],
        vec![
            json!({"x": 1, "y": 2, "version": 1, "name": "l", "done": false}),
            json!({"x": 1, "y": 2, "version": 1, "label": "l", "note": 5, "done": false}),
            json!({"x": 1, "version": 1, "label": "l", "done": false}),
        ],
    );
    t.case(
        vec![FlatNested { inner: FlatStruct { id: 1, position: point() }, extra: false }],
        vec![],
        vec![json!({"id": 1, "x": 1, "extra": true}), json!({"id": 1, "x": 1, "y": 1})],
    );
    t.case(
        vec![FlatStrict { id: 1, position: point() }],
        vec![],
        vec![json!({"id": 1, "x": 1, "y": 1, "z": 1}), json!({"id": 1, "x": 1})],
    );
    t.case(
        vec![FlatRenamed { record_id: 4, meta: meta() }],
        vec![json!({"recordId": 1, "version": 1, "label": "l"})],
        // The container's rule does not reach into the flattened struct.
        vec![json!({"record_id": 1, "version": 1, "label": "l"})],
    );
    t.case(
        vec![FlatOptionMap { id: 1, counts: None }, FlatOptionMap { id: 2, counts: Some(BTreeMap::from([("a".to_owned(), 1)])) }],
        vec![json!({"id": 1, "z": 5})],
        vec![json!({"z": 1})],
    );
    t.case(
        vec![FlatStrictMap { id: 1, counts: BTreeMap::from([("a".to_owned(), 1)]) }],
        vec![json!({"id": 1})],
        // The map does not take the keys it reads, so serde finds them unknown.
        vec![json!({"id": 1, "z": 1}), json!({"id": 1, "z": "many"})],
    );
    t.case(
        vec![Envelope { id: 1, body: point() }],
        vec![],
        vec![json!({"id": 1, "x": 1}), json!({"id": 1, "body": {"x": 1, "y": 1}})],
    );
    t.case(
        vec![Envelope { id: 1, body: BTreeMap::from([("k".to_owned(), true)]) }],
        vec![json!({"id": 1})],
        vec![json!({"id": 1, "k": 1})],
    );
    t.case(
        vec![FlatClosed { id: 1, position: ClosedPoint { x: 1, y: 2 } }],
        vec![json!({"id": 1, "x": 1, "y": 1, "z": 1})],
        vec![json!({"id": 1, "x": 1})],
    );
    t.case(
        vec![FlatMapFirst { id: "i".into(), counts: BTreeMap::from([("n".to_owned(), 1)]), position: Point { x: 1, y: 2 } }],
        vec![json!({"id": "i", "x": 1, "y": 2})],
        vec![json!({"id": "i", "x": -1, "y": 2}), json!({"id": "i", "x": 1, "y": 2, "n": "1"})],
    );
    t.case(
        vec![FlatTop { b: 1, mid: FlatStrictMid { leaf: FlatLeaf { a: 2 } } }],
        vec![],
        vec![json!({"b": 1, "a": 2, "z": 0}), json!({"b": 1})],
    );
    t.case(
        vec![FlatStrictMid { leaf: FlatLeaf { a: 2 } }],
        vec![],
        vec![json!({"a": 2, "z": 0}), json!({})],
    );
    t.case(
        vec![
            FlatStrictChoice { id: 1, choice: FlatLeafChoice::First { f: 1 } },
            FlatStrictChoice { id: 1, choice: FlatLeafChoice::Second(2) },
        ],
        vec![],
        vec![json!({"id": 1, "Second": 2, "z": 0}), json!({"id": 1})],
    );
    t.case(
        vec![FlatTree { first: tree(1, vec![]), root: tree(2, vec![tree(3, vec![])]) }],
        vec![],
        vec![
            json!({"first": {"value": 1, "children": []}, "value": 2}),
            json!({"first": {"value": 1, "children": []}, "value": 2, "children": [{"value": "x", "children": []}]}),
        ],
    );
    t.case(
        vec![ReachesOptionalLoop(0, OptionalLoop { items: vec![Box::new(FlattensOptionalLoop { inner: None, n: 0 })] })],
        vec![json!([0, {"dot.ted": [{"n": 1, "dot.ted": []}, {"n": 2, "dot.ted": 3}]}])],
        vec![json!([0, {"dot.ted": [{"dot.ted": []}]}]), json!([0, {"dot.ted": [{"n": "1"}]}])],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Newtype, tuple, unit and empty structs, transparent structs.

#[derive(Serialize, Deserialize, JsonSchema)]
struct Meters(f64);

#[derive(Serialize, Deserialize, JsonSchema)]
struct MaybeId(Option<u32>);

#[derive(Serialize, Deserialize, JsonSchema)]
struct WrappedPoint(Point);

#[derive(Serialize, Deserialize, JsonSchema)]
struct Rgb(u8, u8, u8);

#[derive(Serialize, Deserialize, JsonSchema)]
struct Mixed(String, Option<u32>, Vec<bool>);

// serde reads and writes only the fields it does not skip.
#[derive(Serialize, Deserialize, JsonSchema)]
struct TupleSkip(u8, #[serde(skip)] String, bool);

#[derive(Serialize, Deserialize, JsonSchema)]
struct OneLeft(#[serde(skip)] u8, String);

#[derive(Serialize, Deserialize, JsonSchema)]
struct NoFields();

// Serde fills in the missing elements at the end from the defaults.
#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(default)]
struct TupleDefault(u8, bool);

#[derive(Serialize, Deserialize, JsonSchema)]
struct TupleDefaultTail(u8, #[serde(default)] bool, #[serde(default)] String);

#[derive(Serialize, Deserialize, JsonSchema)]
struct Marker;

#[derive(Serialize, Deserialize, JsonSchema)]
struct Empty {}

#[derive(Serialize, Deserialize, JsonSchema)]
struct AllSkipped {
    #[serde(skip)]
    a: u8,
    #[serde(skip)]
    b: String,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
struct Transparent {
    inner: Vec<u32>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
struct TransparentNewtype(Point);

// The field serde reads is not the first one.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
struct TransparentAfterMarker<T> {
    marker: PhantomData<T>,
    value: T,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
struct TransparentAfterSkip {
    #[serde(skip)]
    cache: u8,
    value: String,
}

// Contains itself through a type that is never a definition of its own.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
struct TransparentTree {
    children: BTreeMap<String, TransparentTree>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct HoldsTransparentTrees {
    tree: TransparentTree,
    forest: Vec<TransparentTree>,
}

#[test]
fn struct_shapes() {
    let mut t = Table::new();
    t.case(vec![Meters(1.5), Meters(0.0)], vec![json!(-3)], vec![json!("1"), json!([1.5]), json!(null), json!({"0": 1.5})]);
    t.case(vec![MaybeId(Some(1)), MaybeId(None)], vec![], vec![json!(-1), json!("1")]);
    t.case(vec![WrappedPoint(point())], vec![], vec![json!([{"x": 1, "y": 2}]), json!({"x": 1})]);
    t.case(
        vec![Rgb(0, 128, 255)],
        vec![],
        vec![json!([0, 0]), json!([0, 0, 0, 0]), json!([0, 0, 256]), json!({"0": 0, "1": 0, "2": 0}), json!(0)],
    );
    t.case(
        vec![Mixed("a".into(), None, vec![]), Mixed("b".into(), Some(3), vec![true, false])],
        vec![json!(["a", null, []])],
        // A missing `Option` at the end of a tuple is not `None` to serde.
        vec![json!(["a", 1]), json!(["a", 1, [], 4]), json!([1, 1, []]), json!(["a", 1, [1]])],
    );
    t.case(vec![TupleSkip(1, "gone".into(), true)], vec![], vec![json!([1, "x", true]), json!([1])]);
    t.case(vec![OneLeft(1, "x".into())], vec![], vec![json!([0, "x"]), json!([]), json!([1])]);
    t.case(vec![NoFields()], vec![], vec![json!([1]), json!(null)]);
    t.case(vec![TupleDefault(1, true)], vec![json!([1]), json!([])], vec![json!([1, true, 2]), json!(["1"])]);
    t.case(
        vec![TupleDefaultTail(1, true, "s".into())],
        vec![json!([1]), json!([1, false])],
        vec![json!([]), json!([1, false, "s", 0])],
    );
    t.case(vec![Marker], vec![], vec![json!({}), json!(0), json!("Marker"), json!(false)]);
    t.case(vec![Empty {}], vec![json!({"anything": 1})], vec![json!(null), json!(1)]);
    t.case(vec![AllSkipped { a: 1, b: "b".into() }], vec![json!({"a": "x"})], vec![json!(null), json!("")]);
    t.case(vec![Transparent { inner: vec![1, 2] }], vec![json!([])], vec![json!({"inner": [1]}), json!([-1])]);
    t.case(vec![TransparentNewtype(point())], vec![], vec![json!([{"x": 1, "y": 1}]), json!({"x": 1})]);
    t.case(
        vec![TransparentAfterMarker { marker: PhantomData, value: point() }],
        vec![],
        vec![json!(null), json!({"value": {"x": 1, "y": 1}}), json!({"x": 1})],
    );
    t.case(
        vec![TransparentAfterMarker { marker: PhantomData, value: "s".to_owned() }],
        vec![],
        vec![json!(null), json!(1)],
    );
    let leaf = || TransparentTree { children: BTreeMap::new() };
    let tree = || TransparentTree { children: [("a".to_owned(), leaf()), ("b".to_owned(), TransparentTree { children: [("c".to_owned(), leaf())].into() })].into() };
    t.case(vec![leaf(), tree()], vec![], vec![json!({"a": 1}), json!({"a": {"b": []}}), json!([])]);
    t.case(
        vec![HoldsTransparentTrees {
            tree: tree(),
            forest: vec![leaf(), tree()],
        }],
        vec![],
        vec![json!({"tree": {"a": 1}, "forest": []}), json!({"tree": {}, "forest": [{"a": {"b": 1}}]})],
    );
    t.case(
        vec![TransparentAfterSkip { cache: 1, value: "v".into() }],
        vec![],
        vec![json!(1), json!({"value": "v"})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Generics, nesting, recursion, same-named types.

#[derive(Serialize, Deserialize, JsonSchema)]
struct Pair<A, B> {
    first: A,
    second: B,
}

// Two instantiations of one generic type in one schema.
#[derive(Serialize, Deserialize, JsonSchema)]
struct TwoPairs {
    small: Pair<u8, bool>,
    text: Pair<String, Vec<u8>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Tagged<T>
where
    T: Clone,
{
    items: Vec<T>,
    first: Option<T>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct GenericNewtype<T>(T);

#[derive(Serialize, Deserialize, JsonSchema)]
struct Borrowed<'a> {
    name: Cow<'a, str>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Grid<const N: usize> {
    cells: Vec<u8>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Nested {
    point: Point,
    list: Vec<Point>,
    by_name: BTreeMap<String, Point>,
    maybe: Option<Point>,
    pair: Pair<Point, Meters>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Tree {
    value: i32,
    children: Vec<Tree>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Chain {
    name: String,
    next: Option<Box<Chain>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct GenericTree<T> {
    value: T,
    kids: Vec<GenericTree<T>>,
}

// Recursion through a second type.
#[derive(Serialize, Deserialize, JsonSchema)]
struct Dir {
    name: String,
    entries: Vec<Entry>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Entry {
    file: Option<String>,
    dir: Option<Box<Dir>>,
}

mod v1 {
    use super::*;

    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct Item {
        pub id: u32,
    }
}

mod v2 {
    use super::*;

    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct Item {
        pub id: String,
        pub tags: Vec<String>,
    }
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct BothItems {
    old: v1::Item,
    new: v2::Item,
    olds: Vec<v1::Item>,
}

// One serde name for two Rust types, and for two instantiations of one.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename = "shared")]
struct SharedA {
    a: u8,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename = "shared")]
struct SharedB {
    b: bool,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename = "Boxed")]
struct RenamedBox<T> {
    value: T,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct BothShared {
    a: SharedA,
    b: SharedB,
    small: RenamedBox<u8>,
    text: RenamedBox<String>,
}

fn tree(value: i32, children: Vec<Tree>) -> Tree {
    Tree { value, children }
}

#[test]
fn generic_nested_recursive_and_same_named_types() {
    let mut t = Table::new();
    t.case(
        vec![Pair { first: 1u8, second: true }],
        vec![],
        vec![json!({"first": 256, "second": true}), json!({"first": 1})],
    );
    t.case(
        vec![Pair { first: "a".to_owned(), second: vec![Some(1u8), None] }],
        vec![],
        vec![json!({"first": 1, "second": []})],
    );
    t.case(
        vec![TwoPairs {
            small: Pair { first: 1, second: false },
            text: Pair { first: "t".into(), second: vec![1, 2] },
        }],
        vec![],
        vec![
            // Each instantiation has its own definition: the two must not be mixed up.
            json!({"small": {"first": "t", "second": [1]}, "text": {"first": "t", "second": [1]}}),
            json!({"small": {"first": 1, "second": true}, "text": {"first": 1, "second": true}}),
        ],
    );
    t.case(
        vec![Tagged { items: vec![point()], first: None }, Tagged { items: vec![], first: Some(point()) }],
        vec![json!({"items": []})],
        vec![json!({"items": [{"x": 1}]}), json!({"first": null})],
    );
    t.case(vec![Tagged { items: vec!["a".to_owned()], first: None }], vec![], vec![json!({"items": [1]})]);
    t.case(vec![GenericNewtype(vec![1u16])], vec![], vec![json!([70000]), json!(1)]);
    t.case(vec![GenericNewtype(point())], vec![], vec![json!([1, 2, 3])]);
    t.case(vec![Borrowed { name: Cow::Borrowed("n") }], vec![], vec![json!({"name": 1}), json!({})]);
    t.case(vec![Grid::<3> { cells: vec![1, 2, 3] }], vec![], vec![json!({"cells": [-1]})]);
    t.case(
        vec![Nested {
            point: point(),
            list: vec![point(), point()],
            by_name: BTreeMap::from([("p".to_owned(), point())]),
            maybe: None,
            pair: Pair { first: point(), second: Meters(2.0) },
        }],
        vec![json!({
            "point": {"x": 0, "y": 0}, "list": [], "by_name": {},
            "pair": {"first": {"x": 0, "y": 0}, "second": 1}
        })],
        vec![
            json!({"point": {"x": 0}, "list": [], "by_name": {}, "pair": {"first": {"x": 0, "y": 0}, "second": 1}}),
            json!({"point": {"x": 0, "y": 0}, "list": [{}], "by_name": {}, "pair": {"first": {"x": 0, "y": 0}, "second": 1}}),
            json!({"point": {"x": 0, "y": 0}, "list": [], "by_name": {"p": 1}, "pair": {"first": {"x": 0, "y": 0}, "second": 1}}),
            json!({"point": {"x": 0, "y": 0}, "list": [], "by_name": {}, "pair": {"first": {"x": 0, "y": 0}, "second": "1"}}),
        ],
    );
    t.case(
        vec![tree(1, vec![]), tree(1, vec![tree(2, vec![tree(3, vec![])]), tree(4, vec![])])],
        vec![],
        vec![
            json!({"value": 1, "children": [{"value": 2, "children": [{"value": "deep", "children": []}]}]}),
            json!({"value": 1, "children": [{"value": 2, "children": [{"value": 3}]}]}),
        ],
    );
    t.case(
        vec![Chain {
            name: "a".into(),
            next: Some(Box::new(Chain { name: "b".into(), next: None })),
        }],
        vec![json!({"name": "a", "next": {"name": "b", "next": {"name": "c"}}})],
        vec![json!({"name": "a", "next": {"name": "b", "next": {"next": null}}})],
    );
    t.case(
        vec![Dir {
            name: "/".into(),
            entries: vec![
                Entry { file: Some("f".into()), dir: None },
                Entry { file: None, dir: Some(Box::new(Dir { name: "d".into(), entries: vec![] })) },
            ],
        }],
        vec![json!({"name": "/", "entries": [{}]})],
        vec![json!({"name": "/", "entries": [{"dir": {"name": "d", "entries": [{"file": 1}]}}]})],
    );
    t.case(
        vec![GenericTree { value: 'a', kids: vec![GenericTree { value: 'b', kids: vec![] }] }],
        vec![],
        vec![json!({"value": "a", "kids": [{"value": "bc", "kids": []}]})],
    );
    t.case(
        vec![BothShared {
            a: SharedA { a: 1 },
            b: SharedB { b: true },
            small: RenamedBox { value: 1 },
            text: RenamedBox { value: "x".into() },
        }],
        vec![],
        vec![
            json!({"a": {"b": true}, "b": {"b": true}, "small": {"value": 1}, "text": {"value": "x"}}),
            json!({"a": {"a": 1}, "b": {"b": true}, "small": {"value": 1}, "text": {"value": 1}}),
        ],
    );
    t.case(
        vec![BothItems {
            old: v1::Item { id: 1 },
            new: v2::Item { id: "x".into(), tags: vec![] },
            olds: vec![v1::Item { id: 2 }],
        }],
        vec![],
        vec![
            json!({"old": {"id": "x", "tags": []}, "new": {"id": "x", "tags": []}, "olds": []}),
            json!({"old": {"id": 1}, "new": {"id": 1}, "olds": []}),
            json!({"old": {"id": 1}, "new": {"id": "x", "tags": []}, "olds": [{"id": "x", "tags": []}]}),
        ],
    );
    t.check();
}

#[test]
fn recursive_types_refer_to_their_definition() {
    for (schema, name) in [
        (schema_json::<Tree>(), "Tree"),
        (schema_json::<Chain>(), "Chain"),
        (schema_json::<Dir>(), "Dir"),
    ] {
        let reference = format!("#/definitions/{name}");
        let text = schema.to_string();
        assert!(text.contains(&format!("\"$ref\":\"{reference}\"")), "{name}: no $ref to itself: {schema}");
        assert!(schema["definitions"][name].is_object(), "{name}: no definition: {schema}");
    }
}

#[test]
fn same_named_types_and_instantiations_get_their_own_definitions() {
    let both = schema_json::<BothItems>();
    let definitions = both["definitions"].as_object().unwrap();
    assert_eq!(definitions.len(), 2, "{both}");
    let pairs = schema_json::<TwoPairs>();
    assert_eq!(pairs["definitions"].as_object().unwrap().len(), 2, "{pairs}");
    assert_ne!(pairs["properties"]["small"], pairs["properties"]["text"], "{pairs}");
    let shared = schema_json::<BothShared>();
    let names: Vec<&String> = shared["definitions"].as_object().unwrap().keys().collect();
    assert_eq!(names.len(), 4, "{shared}");
}

// ---------------------------------------------------------------------------------------------
// Field types: Option, std collections and the scalars serde knows.

#[derive(Serialize, Deserialize, JsonSchema)]
struct Optionals {
    plain: Option<u8>,
    list: Option<Vec<String>>,
    point: Option<Point>,
    #[serde(skip_serializing_if = "Option::is_none")]
    sparse: Option<bool>,
    boxed: Option<Box<str>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Collections {
    list: Vec<u8>,
    deque: VecDeque<String>,
    map: HashMap<String, bool>,
    fixed: [u8; 3],
    tuple: (String, u8),
    nested: Vec<Vec<Option<i8>>>,
    words: BTreeMap<String, Vec<String>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Sets {
    ordered: BTreeSet<u8>,
    hashed: HashSet<String>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct NumberKeys {
    by_id: BTreeMap<u32, String>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Scalars {
    flag: bool,
    letter: char,
    small: i8,
    big: u64,
    ratio: f64,
    text: String,
    unit: (),
    marker: PhantomData<u8>,
    any: Value,
    path: std::path::PathBuf,
    addr: std::net::Ipv4Addr,
    timeout: std::time::Duration,
}

fn scalars() -> Value {
    json!({
        "flag": true, "letter": "x", "small": -1, "big": 1, "ratio": 0.5, "text": "",
        "unit": null, "marker": null, "any": [1], "path": "/p", "addr": "10.0.0.1",
        "timeout": {"secs": 1, "nanos": 0}
    })
}

fn with(mut instance: Value, key: &str, value: Value) -> Value {
    instance[key] = value;
    instance
}

fn without(mut instance: Value, key: &str) -> Value {
    instance.as_object_mut().unwrap().remove(key);
    instance
}

#[test]
fn field_types() {
    let mut t = Table::new();
    t.case(
        vec![
            Optionals { plain: None, list: None, point: None, sparse: None, boxed: None },
            Optionals {
                plain: Some(1),
                list: Some(vec!["a".into()]),
                point: Some(point()),
                sparse: Some(false),
                boxed: Some("b".into()),
            },
        ],
        vec![json!({}), json!({"plain": null, "point": null})],
        vec![json!({"plain": 256}), json!({"point": {"x": 1}}), json!({"list": "a"}), json!({"sparse": "yes"})],
    );
    t.case(
        vec![Collections {
            list: vec![1, 2],
            deque: VecDeque::from(["d".to_owned()]),
            map: HashMap::from([("k".to_owned(), true)]),
            fixed: [1, 2, 3],
            tuple: ("t".into(), 9),
            nested: vec![vec![Some(-1), None], vec![]],
            words: BTreeMap::from([("w".to_owned(), vec!["x".to_owned()])]),
        }],
        vec![],
        vec![
            json!({"list": [], "deque": [], "map": {}, "fixed": [1, 2], "tuple": ["t", 9], "nested": [], "words": {}}),
            json!({"list": [], "deque": [], "map": {}, "fixed": [1, 2, 3], "tuple": ["t"], "nested": [], "words": {}}),
            json!({"list": [], "deque": [], "map": {"k": 1}, "fixed": [1, 2, 3], "tuple": ["t", 9], "nested": [], "words": {}}),
            json!({"list": [], "deque": [], "map": {}, "fixed": [1, 2, 3], "tuple": ["t", 9], "nested": [[200]], "words": {}}),
            json!({"list": [], "deque": [], "map": {}, "fixed": [1, 2, 3], "tuple": ["t", 9], "nested": [], "words": {"w": "x"}}),
            json!({"list": [256], "deque": [], "map": {}, "fixed": [1, 2, 3], "tuple": ["t", 9], "nested": [], "words": {}}),
        ],
    );
    t.case(
        vec![Sets { ordered: BTreeSet::from([1, 2]), hashed: HashSet::from(["h".to_owned()]) }],
        vec![],
        vec![json!({"ordered": [256], "hashed": []}), json!({"ordered": [], "hashed": [1]})],
    );
    t.case(
        vec![NumberKeys { by_id: BTreeMap::from([(1, "one".to_owned()), (20, "twenty".to_owned())]) }],
        vec![],
        vec![json!({"by_id": {"1": 1}})],
    );
    let base = scalars();
    t.case::<Scalars>(
        vec![],
        vec![base.clone()],
        vec![
            without(base.clone(), "unit"),
            without(base.clone(), "marker"),
            without(base.clone(), "any"),
            with(base.clone(), "flag", json!(1)),
            with(base.clone(), "letter", json!("xy")),
            with(base.clone(), "small", json!(128)),
            with(base.clone(), "big", json!(-1)),
            with(base.clone(), "ratio", json!("0.5")),
            with(base.clone(), "unit", json!(0)),
            with(base.clone(), "marker", json!(false)),
            with(base.clone(), "addr", json!(1)),
            with(base.clone(), "timeout", json!({"secs": 1})),
        ],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Defaults: serde accepts a defaulted field being absent, so it must not be required.

fn five() -> u32 {
    5
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FieldDefaults {
    a: u8,
    #[serde(default)]
    b: u8,
    #[serde(default = "five")]
    c: u32,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(default)]
struct ContainerDefault {
    a: u8,
    b: String,
}

#[test]
fn defaulted_fields_may_be_absent() {
    let mut t = Table::new();
    t.case(
        vec![FieldDefaults { a: 1, b: 2, c: 3 }],
        vec![json!({"a": 1}), json!({"a": 1, "c": 0})],
        vec![json!({"b": 1, "c": 1}), json!({"a": 1, "b": -1})],
    );
    t.case(
        vec![ContainerDefault { a: 1, b: "b".into() }],
        vec![json!({}), json!({"b": "x"})],
        vec![json!({"a": "1"})],
    );
    t.check();
}


// ---------------------------------------------------------------------------------------------
// What serde accepts beyond its own output and the schemas do not describe. Left for a decision:
// describing these would loosen every struct schema.

#[test]
#[ignore = "serde leniency not described by the schemas: a struct read from an array, a flattened Option that reads a bad value as None, a set with repeated items"]
fn serde_leniencies() {
    let mut t = Table::new();
    // serde's struct visitor also takes a sequence of the fields in order.
    t.case::<Point>(vec![], vec![json!([1, 2])], vec![]);
    // A flattened `Option` turns any failure of its content into `None`.
    t.case::<FlatOption>(vec![], vec![json!({"id": 1, "x": "not a number", "y": 2})], vec![]);
    t.case::<FlatOptionMap>(vec![], vec![json!({"id": 1, "z": "not a number"})], vec![]);
    // Sets state `uniqueItems`, as serde writes them, though serde reads a
    // repeated element without complaint.
    t.case(
        vec![Sets { ordered: BTreeSet::from([1, 2]), hashed: HashSet::from(["h".to_owned()]) }],
        vec![json!({"ordered": [1, 1], "hashed": ["a", "a"]})],
        vec![],
    );
    t.check();
}

/// Keys of maps are not described: a map with number keys takes any key in
/// its schema, though serde_json reads the keys back as numbers.
#[test]
#[ignore = "map keys are not described by map schemas"]
fn map_keys() {
    let mut t = Table::new();
    t.case(
        vec![NumberKeys { by_id: BTreeMap::from([(1, "one".to_owned())]) }],
        vec![],
        vec![json!({"by_id": {"x": "a"}}), json!({"by_id": {"-1": "a"}})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Aliases, and types serde reads as another type.

#[derive(Serialize, Deserialize, JsonSchema)]
struct Aliases {
    #[serde(alias = "b", alias = "c")]
    a: u8,
    #[serde(alias = "old", default)]
    optional: u8,
    #[serde(alias = "m")]
    maybe: Option<u8>,
    #[serde(rename(deserialize = "d1", deserialize = "d2"))]
    split: bool,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields, rename_all = "camelCase")]
struct AliasesStrict {
    #[serde(alias = "first")]
    first_name: String,
}

// Serde does not read the field, under either name: both are unknown keys.
#[derive(Serialize, Deserialize, JsonSchema)]
struct AliasNotRead {
    #[serde(alias = "al", skip_deserializing)]
    a: u8,
    b: u8,
}

#[derive(Serialize, Deserialize, JsonSchema, Clone)]
struct Celsius {
    celsius: f64,
}

#[derive(Serialize, Deserialize, JsonSchema, Clone)]
#[serde(from = "Celsius", into = "Celsius")]
struct Temperature {
    kelvin: f64,
}

impl From<Celsius> for Temperature {
    fn from(c: Celsius) -> Self {
        Temperature { kelvin: c.celsius + 273.15 }
    }
}

impl From<Temperature> for Celsius {
    fn from(t: Temperature) -> Self {
        Celsius { celsius: t.kelvin - 273.15 }
    }
}

#[derive(Serialize, Deserialize, JsonSchema, Clone)]
#[serde(try_from = "String", into = "String")]
enum Label {
    Named(String),
}

impl TryFrom<String> for Label {
    type Error = String;
    fn try_from(s: String) -> Result<Self, Self::Error> {
        Ok(Label::Named(s))
    }
}

impl From<Label> for String {
    fn from(l: Label) -> Self {
        let Label::Named(s) = l;
        s
    }
}

#[derive(Serialize, Deserialize, JsonSchema, Clone)]
#[serde(from = "Option<u8>", into = "Option<u8>")]
struct Level {
    value: u8,
}

impl From<Option<u8>> for Level {
    fn from(v: Option<u8>) -> Self {
        Level { value: v.unwrap_or(0) }
    }
}

impl From<Level> for Option<u8> {
    fn from(l: Level) -> Self {
        Some(l.value)
    }
}

// A missing field of a type read as an `Option` is `None` to serde.
#[derive(Serialize, Deserialize, JsonSchema)]
struct HoldsLevel {
    level: Level,
}

#[test]
fn aliases_and_conversions() {
    let mut t = Table::new();
    t.case(
        vec![Aliases { a: 1, optional: 2, maybe: None, split: true }],
        vec![
            json!({"b": 1, "d1": true}),
            json!({"c": 1, "old": 2, "m": 3, "d2": false}),
            json!({"a": 1, "optional": 2, "maybe": null, "d1": true}),
        ],
        vec![
            json!({"d1": true}),
            json!({"a": 1, "b": 1, "d1": true}),
            json!({"a": 1, "optional": 1, "old": 2, "d1": true}),
            json!({"a": 1, "maybe": 1, "m": 2, "d1": true}),
            json!({"a": 1, "d1": true, "d2": true}),
            json!({"a": 1}),
            json!({"b": "1", "d1": true}),
        ],
    );
    t.case(
        vec![AliasesStrict { first_name: "x".into() }],
        vec![json!({"first": "y"})],
        vec![json!({"first_name": "y"}), json!({"firstName": "y", "first": "z"}), json!({"first": "y", "z": 0})],
    );
    t.case(
        vec![AliasNotRead { a: 1, b: 2 }],
        vec![json!({"b": 0}), json!({"a": 0, "al": 0, "b": 0}), json!({"al": "x", "b": 0})],
        vec![json!({"al": 0})],
    );
    t.case(
        vec![Temperature { kelvin: 300.0 }],
        vec![json!({"celsius": -3.5})],
        vec![json!({"kelvin": 300.0}), json!({"celsius": "warm"})],
    );
    t.case(vec![Label::Named("n".into())], vec![json!("")], vec![json!({"Named": "n"}), json!(1)]);
    t.case(vec![HoldsLevel { level: Level { value: 1 } }], vec![json!({}), json!({"level": null})], vec![json!({"level": "1"})]);
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Flattened structs that flatten in turn: serde reads them as maps, taking none of the keys.
// Recursive flattened types, `deserialize_with` on an `Option`.

// Written, the field holds the value inside the `Option`, inline: the recursion must still end.
#[derive(Serialize, Deserialize, JsonSchema)]
struct SkipChain {
    #[serde(skip_serializing_if = "Option::is_none")]
    next: Option<Box<SkipChain>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatSkipChain {
    #[serde(flatten)]
    chain: SkipChain,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
enum TaggedSkipChain {
    Link(SkipChain),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatteningMid {
    #[serde(default)]
    a: u8,
    #[serde(flatten)]
    rest: BTreeMap<String, u8>,
}

// `a` reaches `mid` without being taken: the container knows no such key.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct StrictAroundFlattening {
    b: u8,
    #[serde(flatten)]
    mid: FlatteningMid,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct OpenMid {
    #[serde(default)]
    a: u8,
    #[serde(flatten)]
    rest: BTreeMap<String, Value>,
}

// The later map sees `a` too, so its value must be a flag as well as a `u8`.
#[derive(Serialize, Deserialize, JsonSchema)]
struct MapAfterFlattening {
    #[serde(flatten)]
    mid: OpenMid,
    #[serde(flatten)]
    flags: BTreeMap<String, bool>,
}

fn de_option<'de, D: serde::Deserializer<'de>>(deserializer: D) -> Result<Option<u8>, D::Error> {
    Option::<u8>::deserialize(deserializer)
}

// With a function of its own, serde reads no missing `Option` as `None`.
#[derive(Serialize, Deserialize, JsonSchema)]
struct OptionWithFunctions {
    #[serde(deserialize_with = "de_option")]
    a: Option<u8>,
    #[serde(skip_serializing_if = "Option::is_none", deserialize_with = "de_option")]
    c: Option<u8>,
    #[serde(default, deserialize_with = "de_option")]
    d: Option<u8>,
    b: u8,
}

// serde's own expansion warns of the match arm no key reaches.
#[allow(unreachable_patterns)]
mod colliding_names {
    use super::*;

    // serde reads key `b` into the first field naming it; the second reads nothing (an `Option`:
    // `None`). Written, both are there under `b`, of which a JSON reader keeps the last.
    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct RenamedOntoAnother {
        #[serde(rename = "b")]
        pub a: u8,
        pub b: Option<String>,
    }

    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct AliasedOntoAnother {
        #[serde(alias = "b")]
        pub a: u8,
        pub b: Option<String>,
    }

    // The second field can never be read, so neither can the struct.
    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct NeverRead {
        #[serde(rename = "b")]
        pub a: u8,
        pub b: String,
    }
}
use colliding_names::{AliasedOntoAnother, NeverRead, RenamedOntoAnother};

#[test]
fn flattening_in_turn_recursion_and_functions() {
    let mut t = Table::new();
    let chain = || SkipChain { next: Some(Box::new(SkipChain { next: None })) };
    t.case(
        vec![FlatSkipChain { chain: chain() }, FlatSkipChain { chain: SkipChain { next: None } }],
        vec![json!({}), json!({"next": null}), json!({"next": {"next": {}}})],
        vec![json!({"next": 1}), json!({"next": {"next": 1}})],
    );
    t.case(
        vec![TaggedSkipChain::Link(chain())],
        vec![json!({"t": "Link"}), json!({"t": "Link", "next": {"next": null}})],
        vec![json!({"t": "Link", "next": 1}), json!({"next": {}})],
    );
    t.case(
        vec![StrictAroundFlattening { b: 1, mid: FlatteningMid { a: 0, rest: BTreeMap::new() } }],
        vec![json!({"b": 1})],
        // serde refuses even its own output: every key of `mid` stays unknown.
        vec![json!({"b": 1, "a": 2}), json!({"b": 1, "z": 2})],
    );
    t.case(
        vec![MapAfterFlattening { mid: OpenMid { a: 0, rest: BTreeMap::from([("z".to_owned(), json!(true))]) }, flags: BTreeMap::new() }],
        vec![json!({}), json!({"z": false})],
        vec![json!({"a": 1}), json!({"z": 1})],
    );
    t.case(
        vec![OptionWithFunctions { a: None, c: Some(1), d: None, b: 1 }, OptionWithFunctions { a: Some(1), c: None, d: None, b: 1 }],
        vec![json!({"a": 1, "c": null, "b": 1})],
        vec![json!({"b": 1, "c": null}), json!({"a": null, "b": 1})],
    );
    t.case(
        vec![RenamedOntoAnother { a: 1, b: None }],
        vec![json!({"b": 1})],
        vec![json!({"b": "s"}), json!({}), json!({"a": 1})],
    );
    t.case(
        vec![AliasedOntoAnother { a: 1, b: None }],
        vec![json!({"a": 1}), json!({"b": 2})],
        vec![json!({"b": "s"}), json!({"a": 1, "b": 2}), json!({})],
    );
    t.check();
    let never = [json!({"b": 1}), json!({"b": "s"}), json!({})];
    assert!(never.iter().all(|v| serde_json::from_value::<NeverRead>(v.clone()).is_err()));
    let mut b = Batch::new();
    b.of::<NeverRead>("NeverRead").reject_all(never);
    b.check();
}
