//! The two contracts side by side: for each serde attribute that tells writing from reading, the
//! schema of what serde reads and the schema of what it writes, and serde's own output checked
//! against the second.

#![allow(dead_code)]

mod support;

use mervolin::generator::{Contract, SchemaSettings};
use mervolin::JsonSchema;
use serde::{Deserialize, Serialize};
use serde_json::{json, Value};
use support::{schema_json, written_schema_json, Batch};

/// The keys of an object or the strings of a list, sorted (with `preserve_order` they come in
/// the order they were added).
fn keys(schema: &Value, keyword: &str) -> Vec<String> {
    let mut keys: Vec<String> = match &schema[keyword] {
        Value::Object(map) => map.keys().cloned().collect(),
        Value::Array(list) => list.iter().map(|v| v.as_str().unwrap().to_owned()).collect(),
        _ => Vec::new(),
    };
    keys.sort();
    keys
}

/// The properties and the required ones of a schema.
fn shape(schema: &Value) -> (Vec<String>, Vec<String>) {
    (keys(schema, "properties"), keys(schema, "required"))
}

fn strings(list: &[&str]) -> Vec<String> {
    list.iter().map(|s| (*s).to_owned()).collect()
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct Renames {
    #[serde(rename(serialize = "out", deserialize = "in"))]
    split: u8,
    #[serde(rename(serialize = "written"))]
    half: u8,
    #[serde(alias = "old_name")]
    name: String,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(rename_all(serialize = "camelCase", deserialize = "kebab-case"))]
struct RenameAll {
    max_size: u8,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct Skips {
    kept: u8,
    #[serde(skip_serializing)]
    input_only: u8,
    #[serde(skip_deserializing)]
    output_only: u8,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct Optional {
    // Read as `None` when missing, always written (as `null` when empty).
    plain: Option<u8>,
    #[serde(skip_serializing_if = "Option::is_none")]
    note: Option<String>,
    // Required when reading, may be missing from the output.
    #[serde(skip_serializing_if = "Vec::is_empty")]
    tags: Vec<u8>,
    #[serde(default)]
    count: u32,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(default)]
struct ContainerDefault {
    a: u8,
    #[serde(skip_serializing_if = "String::is_empty")]
    b: String,
}

fn as_text<S: serde::Serializer>(value: &u64, serializer: S) -> Result<S::Ok, S::Error> {
    serializer.serialize_str(&value.to_string())
}

fn from_text<'de, D: serde::Deserializer<'de>>(deserializer: D) -> Result<u64, D::Error> {
    String::deserialize(deserializer)?.parse().map_err(serde::de::Error::custom)
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct WithFunctions {
    // The schema the user names holds on both sides.
    #[serde(serialize_with = "as_text", deserialize_with = "from_text")]
    #[mervolin(with = "String")]
    id: u64,
}

#[derive(Serialize, Deserialize, JsonSchema, Clone, Default)]
#[serde(into = "String")]
struct Tag {
    name: String,
}

impl From<Tag> for String {
    fn from(tag: Tag) -> String {
        tag.name
    }
}

#[derive(Serialize, Deserialize, JsonSchema, Clone, Default)]
#[serde(from = "u8")]
struct Level {
    value: u8,
}

impl From<u8> for Level {
    fn from(value: u8) -> Self {
        Level { value }
    }
}

#[derive(Serialize, Deserialize, JsonSchema)]
enum Variants {
    #[serde(skip_serializing)]
    ReadOnly,
    #[serde(skip_deserializing)]
    WrittenOnly,
    #[serde(rename(serialize = "out", deserialize = "in"), alias = "also_in")]
    Both,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "kind")]
enum Tagged {
    #[serde(rename(serialize = "Sq"))]
    Square { side: u8 },
    #[serde(other)]
    Unknown,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(deny_unknown_fields)]
struct Strict {
    #[serde(skip_serializing_if = "Option::is_none")]
    a: Option<u8>,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct Flattened {
    id: u8,
    #[serde(flatten)]
    inner: Optional,
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
#[serde(transparent)]
struct Transparent(Optional);

#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct TupleSkipIf(u8, #[serde(skip_serializing_if = "Option::is_none")] Option<u8>);

// Writing, the last element may move into the middle position.
#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct TupleSkipInMiddle(u8, #[serde(skip_serializing_if = "Option::is_none")] Option<u8>, String);

// Both forms alike: one schema, whatever the contract.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "camelCase")]
struct Alike {
    first_name: String,
    age: u8,
}

#[test]
fn each_attribute_changes_the_side_it_applies_to() {
    // (label, read side: properties and required, written side: properties and required)
    type Shape = (Vec<String>, Vec<String>);
    let cases: Vec<(&str, Value, Value, Shape, Shape)> = vec![
        (
            "split renames and aliases",
            schema_json::<Renames>(),
            written_schema_json::<Renames>(),
            (strings(&["half", "in", "name", "old_name"]), strings(&["half", "in"])),
            (strings(&["name", "out", "written"]), strings(&["name", "out", "written"])),
        ),
        (
            "split rename_all",
            schema_json::<RenameAll>(),
            written_schema_json::<RenameAll>(),
            (strings(&["max-size"]), strings(&["max-size"])),
            (strings(&["maxSize"]), strings(&["maxSize"])),
        ),
        (
            "one-sided skips",
            schema_json::<Skips>(),
            written_schema_json::<Skips>(),
            (strings(&["input_only", "kept", "output_only"]), strings(&["input_only", "kept"])),
            (strings(&["kept", "output_only"]), strings(&["kept", "output_only"])),
        ),
        (
            "Option, skip_serializing_if and default",
            schema_json::<Optional>(),
            written_schema_json::<Optional>(),
            (strings(&["count", "note", "plain", "tags"]), strings(&["tags"])),
            (strings(&["count", "note", "plain", "tags"]), strings(&["count", "plain"])),
        ),
        (
            "container default",
            schema_json::<ContainerDefault>(),
            written_schema_json::<ContainerDefault>(),
            (strings(&["a", "b"]), vec![]),
            (strings(&["a", "b"]), strings(&["a"])),
        ),
        (
            "deny_unknown_fields closes both",
            schema_json::<Strict>(),
            written_schema_json::<Strict>(),
            (strings(&["a"]), vec![]),
            (strings(&["a"]), vec![]),
        ),
        (
            "flattened",
            schema_json::<Flattened>(),
            written_schema_json::<Flattened>(),
            (strings(&["count", "id", "note", "plain", "tags"]), strings(&["id", "tags"])),
            (strings(&["count", "id", "note", "plain", "tags"]), strings(&["count", "id", "plain"])),
        ),
        (
            "transparent",
            schema_json::<Transparent>(),
            written_schema_json::<Transparent>(),
            (strings(&["count", "note", "plain", "tags"]), strings(&["tags"])),
            (strings(&["count", "note", "plain", "tags"]), strings(&["count", "plain"])),
        ),
    ];
    for (label, read, written, read_shape, written_shape) in cases {
        assert_eq!(shape(&read), read_shape, "{label}: read side\n{read}");
        assert_eq!(shape(&written), written_shape, "{label}: written side\n{written}");
    }

    let strict = written_schema_json::<Strict>();
    assert_eq!(strict["additionalProperties"], false, "{strict}");

    // The user's schema of a with-function holds on both sides.
    for schema in [schema_json::<WithFunctions>(), written_schema_json::<WithFunctions>()] {
        assert_eq!(schema["properties"]["id"]["type"], "string", "{schema}");
    }

    // `into` writes the other type; `from` reads one.
    assert_eq!(schema_json::<Tag>()["type"], "object");
    assert_eq!(written_schema_json::<Tag>()["type"], "string");
    assert_eq!(schema_json::<Level>()["type"], "integer");
    assert_eq!(written_schema_json::<Level>()["type"], "object");

    // Variant skips, split renames and aliases of variants.
    assert_eq!(schema_json::<Variants>()["enum"], json!(["ReadOnly", "in", "also_in"]));
    assert_eq!(written_schema_json::<Variants>()["enum"], json!(["WrittenOnly", "out"]));

    // The tuple may stop before a field that `skip_serializing_if` leaves out.
    let tuple = written_schema_json::<TupleSkipIf>();
    assert_eq!((tuple["minItems"].clone(), tuple["maxItems"].clone()), (json!(1), json!(2)), "{tuple}");
    assert_eq!(schema_json::<TupleSkipIf>()["minItems"], 2);

    // Types whose two forms agree have one schema.
    assert_eq!(schema_json::<Alike>(), written_schema_json::<Alike>());
}

#[test]
fn tagged_enum_writes_its_own_names() {
    let written = written_schema_json::<Tagged>().to_string();
    let read = schema_json::<Tagged>().to_string();
    assert!(written.contains("\"Sq\"") && !written.contains("\"Square\""), "{written}");
    assert!(read.contains("\"Square\"") && !read.contains("\"Sq\""), "{read}");
    // The `other` variant is written under its own name, and is read for any tag.
    assert!(written.contains("\"Unknown\"") && !written.contains("\"not\""), "{written}");
    assert!(read.contains("\"not\""), "{read}");
}

/// Every output validates against the written schema, and one without a key always written
/// does not.
#[test]
fn serde_output_validates() {
    let mut batch = Batch::new();
    fn written<T: JsonSchema + Serialize>(batch: &mut Batch, value: T, always: &[&str]) {
        let label = std::any::type_name::<T>();
        let output = serde_json::to_value(&value).unwrap();
        batch.of_contract::<T>(Contract::Serialize, label).accept(output.clone());
        for key in always {
            let mut missing = output.clone();
            missing.as_object_mut().unwrap().remove(*key);
            batch.of_contract::<T>(Contract::Serialize, format!("{label} without `{key}`")).reject(missing);
        }
    }
    written(&mut batch, Renames::default(), &["out", "written", "name"]);
    written(&mut batch, RenameAll::default(), &["maxSize"]);
    written(&mut batch, Skips::default(), &["kept", "output_only"]);
    written(&mut batch, Optional::default(), &["plain", "count"]);
    let full = Optional { plain: Some(1), note: Some("n".into()), tags: vec![1], count: 2 };
    written(&mut batch, full, &["plain", "count"]);
    written(&mut batch, ContainerDefault::default(), &["a"]);
    written(&mut batch, WithFunctions { id: 7 }, &["id"]);
    written(&mut batch, Tag { name: "t".into() }, &[]);
    written(&mut batch, Level { value: 3 }, &["value"]);
    written(&mut batch, Variants::WrittenOnly, &[]);
    written(&mut batch, Variants::Both, &[]);
    written(&mut batch, Tagged::Square { side: 2 }, &["kind", "side"]);
    written(&mut batch, Tagged::Unknown, &["kind"]);
    written(&mut batch, Strict::default(), &[]);
    written(&mut batch, Flattened::default(), &["id", "plain", "count"]);
    written(&mut batch, Transparent::default(), &["plain", "count"]);
    written(&mut batch, TupleSkipIf(1, None), &[]);
    written(&mut batch, TupleSkipIf(1, Some(2)), &[]);
    written(&mut batch, TupleSkipInMiddle(1, None, "s".into()), &[]);
    written(&mut batch, TupleSkipInMiddle(1, Some(2), "s".into()), &[]);
    batch
        .of_contract::<TupleSkipInMiddle>(Contract::Serialize, "TupleSkipInMiddle, too short")
        .reject(json!([1]));
    // What serde reads is not what it writes: the read side's names are refused.
    batch
        .of_contract::<Renames>(Contract::Serialize, "Renames, read names")
        .reject(json!({"in": 1, "half": 1, "name": ""}));
    batch.check();
}

#[derive(Serialize, Deserialize, JsonSchema, Default)]
struct HoldsOptional {
    first: Optional,
    second: Optional,
}

#[test]
fn a_document_has_one_contract() {
    let generate = |contract| {
        let settings = SchemaSettings::draft07().with(|s| s.contract = contract);
        let mut gen = settings.into_generator();
        assert_eq!(gen.contract(), contract);
        serde_json::to_value(gen.root_schema_for::<HoldsOptional>()).unwrap()
    };
    let read = generate(Contract::Deserialize);
    let written = generate(Contract::Serialize);
    // One definition per document, each of its own contract.
    assert_eq!(keys(&read, "definitions"), strings(&["Optional"]));
    assert_eq!(keys(&read["definitions"]["Optional"], "required"), strings(&["tags"]));
    assert_eq!(keys(&written["definitions"]["Optional"], "required"), strings(&["count", "plain"]));
    // `schema_for!` keeps the read side.
    assert_eq!(serde_json::to_value(mervolin::schema_for!(HoldsOptional)).unwrap(), read);
    assert_eq!(SchemaSettings::default().contract, Contract::Deserialize);
}

/// A `json_schema` that builds part of its schema with a generator of the other contract: each
/// generator's schemas keep its own contract, also those it builds after the other is done.
struct BuiltWithAnother;

impl JsonSchema for BuiltWithAnother {
    fn schema_name() -> String {
        "BuiltWithAnother".to_owned()
    }

    fn schema_id() -> std::borrow::Cow<'static, str> {
        "contracts::BuiltWithAnother".into()
    }

    fn json_schema(gen: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
        let other = match gen.contract() {
            Contract::Deserialize => Contract::Serialize,
            Contract::Serialize => Contract::Deserialize,
        };
        let mut another = SchemaSettings::draft07()
            .with(|s| {
                s.contract = other;
                s.inline_subschemas = true;
            })
            .into_generator();
        let theirs = another.subschema_for::<Optional>();
        let ours = gen.subschema_for::<Optional>();
        let mut obj = mervolin::schema::SchemaObject::default();
        obj.object().properties.insert("theirs".to_owned(), theirs);
        obj.object().properties.insert("ours".to_owned(), ours);
        obj.into()
    }
}

#[test]
fn a_generator_inside_another_keeps_its_own_contract() {
    let required = |contract| match contract {
        Contract::Deserialize => strings(&["tags"]),
        Contract::Serialize => strings(&["count", "plain"]),
    };
    for (contract, other) in [(Contract::Deserialize, Contract::Serialize), (Contract::Serialize, Contract::Deserialize)] {
        let mut gen = SchemaSettings::draft07().with(|s| s.contract = contract).into_generator();
        let root = serde_json::to_value(gen.root_schema_for::<BuiltWithAnother>()).unwrap();
        assert_eq!(keys(&root["properties"]["theirs"], "required"), required(other), "{contract:?}");
        assert_eq!(keys(&root["definitions"]["Optional"], "required"), required(contract), "{contract:?}");
    }
}
