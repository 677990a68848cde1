//! Derived enum schemas against serde's own deserializer, in every tag representation and for
//! integer-repr enums.
//!
//! As in `conformance.rs`: every instance goes through `serde_json::from_value`; whatever serde
//! accepts the schema must accept, whatever serde refuses the schema must refuse. The refusals
//! are chosen for reasons a schema can state (an unknown variant, a wrong or missing tag, missing
//! content, a payload of the wrong type, an unknown field under `deny_unknown_fields`).

#![allow(dead_code)]

mod support;

use mervolin::{JsonSchema, JsonSchema_repr};
use serde::{Deserialize, Serialize};
use serde_json::json;
use std::collections::BTreeMap;
use serde_repr::{Deserialize_repr, Serialize_repr};
use support::oracle::Table;
use support::{schema_json, Batch};

/// Neither a schema nor serde support: only a skipped variant may hold it.
struct Opaque;

#[derive(Serialize, Deserialize, JsonSchema)]
struct Inner {
    x: i32,
}

/// Serde's form of `Inner`, with no schema of its own: variants holding it take `Inner`'s.
#[derive(Serialize, Deserialize)]
struct InnerLike {
    x: i32,
}

/// Written as a bare `u16`, with no schema of its own.
#[derive(Serialize, Deserialize)]
#[serde(transparent)]
struct Port(u16);

// ---------------------------------------------------------------------------------------------
// External tagging, serde's default.

#[derive(Serialize, Deserialize, JsonSchema)]
enum External {
    Unit,
    #[serde(rename = "renamed_unit")]
    Other,
    /// Has a description, so it is not folded with the other unit variants.
    Documented,
    Newtype(u8),
    Tuple(u8, String),
    Struct {
        a: bool,
        #[serde(default)]
        b: u8,
    },
    #[serde(skip)]
    Skipped(Opaque),
    #[serde(skip_serializing)]
    ReadOnly(u8),
    #[mervolin(with = "u16")]
    WithType(Port),
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all = "kebab-case")]
enum Kebab {
    FirstOne,
    SecondOne(u8),
    #[serde(rename_all = "camelCase")]
    ThirdOne {
        inner_field: u8,
    },
}

#[derive(Serialize, Deserialize, JsonSchema)]
enum UnitOnly {
    A,
    B,
    #[serde(skip_deserializing)]
    C,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
enum ExternalStrict {
    Unit,
    Newtype(Inner),
    Named { a: u8 },
}

/// Enums in fields: their schemas are definitions, reached through `$ref`.
#[derive(Serialize, Deserialize, JsonSchema)]
struct Holder {
    external: External,
    maybe: Option<Kebab>,
}

#[test]
fn externally_tagged() {
    let mut t = Table::new();
    t.case(
        vec![
            External::Unit,
            External::Other,
            External::Documented,
            External::Newtype(3),
            External::Tuple(1, "x".into()),
            External::Struct { a: true, b: 2 },
            External::WithType(Port(80)),
        ],
        vec![json!({"Struct": {"a": false}}), json!({"ReadOnly": 7})],
        vec![
            json!("Nope"),
            json!("Other"),
            json!("Skipped"),
            json!({"Skipped": null}),
            json!({"Newtype": "3"}),
            json!({"Newtype": 256}),
            json!({"Tuple": [1]}),
            json!({"Tuple": [1, 2]}),
            json!({"Struct": {"b": 1}}),
            json!({"WithType": -1}),
            json!({"Newtype": 1, "Tuple": [1, "x"]}),
            json!({}),
            json!(3),
        ],
    );
    t.case(
        vec![Kebab::FirstOne, Kebab::SecondOne(1), Kebab::ThirdOne { inner_field: 2 }],
        vec![],
        vec![
            json!("FirstOne"),
            json!({"second_one": 1}),
            json!({"third-one": {"inner_field": 2}}),
        ],
    );
    t.case(
        vec![UnitOnly::A, UnitOnly::B],
        vec![],
        vec![json!("C"), json!("a"), json!(null)],
    );
    t.case(
        vec![
            ExternalStrict::Unit,
            ExternalStrict::Newtype(Inner { x: 1 }),
            ExternalStrict::Named { a: 1 },
        ],
        // The newtype's struct has its own rules: extra keys are fine there.
        vec![json!({"Newtype": {"x": 1, "y": 2}})],
        vec![json!({"Named": {"a": 1, "b": 2}}), json!({"Named": {}})],
    );
    t.case(
        vec![Holder { external: External::Newtype(1), maybe: Some(Kebab::FirstOne) }],
        vec![json!({"external": "Unit", "maybe": null})],
        vec![json!({"external": "Nope", "maybe": null}), json!({"external": "Unit", "maybe": "FirstOne"})],
    );
    t.check();
}

#[test]
fn external_schema_folds_plain_unit_variants_only() {
    let schema = schema_json::<External>();
    let variants = schema["oneOf"].as_array().expect("unique names give oneOf");
    assert_eq!(variants[0], json!({"type": "string", "enum": ["Unit", "renamed_unit"]}));
    assert_eq!(variants[1]["enum"], json!(["Documented"]));
    assert!(variants[1]["description"].is_string());
    assert_eq!(schema_json::<UnitOnly>(), json!({
        "$schema": "http://json-schema.org/draft-07/schema#",
        "title": "UnitOnly",
        "type": "string",
        "enum": ["A", "B"],
    }));
}

// ---------------------------------------------------------------------------------------------
// Internal tagging: the tag merged into the variant's object.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type")]
enum Internal {
    Unit,
    Struct {
        a: u8,
        b: Option<String>,
    },
    Newtype(Inner),
    /// Documented on the tag object.
    Documented {
        flag: bool,
    },
    #[mervolin(with = "Inner")]
    WithType(InnerLike),
    #[serde(rename = "renamed")]
    Renamed {
        z: u8,
    },
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type", deny_unknown_fields)]
enum InternalStrict {
    Struct { a: u8 },
    Newtype(Inner),
}

#[test]
fn internally_tagged() {
    let mut t = Table::new();
    t.case(
        vec![
            Internal::Unit,
            Internal::Struct { a: 1, b: None },
            Internal::Struct { a: 1, b: Some("b".into()) },
            Internal::Newtype(Inner { x: -1 }),
            Internal::Documented { flag: true },
            Internal::WithType(InnerLike { x: 2 }),
            Internal::Renamed { z: 0 },
        ],
        vec![
            json!({"a": 1, "type": "Struct"}),
            json!({"type": "Unit", "extra": 1}),
            json!({"type": "Newtype", "x": 1, "extra": true}),
        ],
        vec![
            json!({"type": "Nope"}),
            json!({"type": "Renamed", "z": 0}),
            json!({"kind": "Unit"}),
            json!({"type": 1}),
            json!({"type": "Struct"}),
            json!({"type": "Struct", "a": "1"}),
            json!({"type": "Newtype"}),
            json!({"type": "Newtype", "x": "1"}),
            json!({"type": "WithType", "x": 1.5}),
            json!({"Struct": {"a": 1}}),
            json!("Unit"),
        ],
    );
    t.case(
        vec![InternalStrict::Struct { a: 1 }, InternalStrict::Newtype(Inner { x: 1 })],
        vec![],
        vec![json!({"type": "Struct", "a": 1, "b": 2}), json!({"type": "Struct"})],
    );
    t.check();
}

#[test]
fn internal_metadata_belongs_to_the_tag_object() {
    let schema = schema_json::<Internal>();
    let documented = &schema["oneOf"][3];
    assert_eq!(documented["description"], json!("Documented on the tag object."));
    assert_eq!(documented["properties"]["type"]["enum"], json!(["Documented"]));
    assert!(documented["properties"]["flag"].is_object());
    // The newtype's content is inlined into the tag object, not referred to.
    assert!(schema["oneOf"][2]["properties"]["x"].is_object());
}

// ---------------------------------------------------------------------------------------------
// Adjacent tagging: `{"t": tag, "c": content}`.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c")]
enum Adjacent {
    Unit,
    Newtype(u8),
    Tuple(u8, bool),
    Struct { a: bool },
    #[mervolin(with = "u16")]
    WithType(Port),
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c", deny_unknown_fields)]
enum AdjacentStrict {
    Unit,
    Struct { a: bool },
}

#[test]
fn adjacently_tagged() {
    let mut t = Table::new();
    t.case(
        vec![
            Adjacent::Unit,
            Adjacent::Newtype(1),
            Adjacent::Tuple(1, true),
            Adjacent::Struct { a: false },
            Adjacent::WithType(Port(1)),
        ],
        vec![json!({"c": 5, "t": "Newtype"}), json!({"t": "Struct", "c": {"a": true, "b": 1}})],
        vec![
            json!({"t": "Nope", "c": 1}),
            json!({"t": "Newtype"}),
            json!({"c": 1}),
            json!({"t": "Newtype", "c": "1"}),
            json!({"t": "Tuple", "c": [1]}),
            json!({"t": "Struct", "c": {}}),
            json!({"t": "WithType", "c": 70000}),
            json!({"Newtype": 1}),
        ],
    );
    t.case(
        vec![AdjacentStrict::Unit, AdjacentStrict::Struct { a: true }],
        vec![],
        vec![
            json!({"t": "Unit", "x": 1}),
            json!({"t": "Struct", "c": {"a": true}, "x": 1}),
            json!({"t": "Struct", "c": {"a": true, "b": 1}}),
        ],
    );
    t.check();
}

/// A missing content is `None` to an `Option`; a unit variant's content may only be missing or
/// null.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c")]
enum AdjacentOptional {
    U,
    V(Option<u8>),
    W(u8),
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c", deny_unknown_fields)]
enum AdjacentOptionalStrict {
    U,
    V(Option<u8>),
}

#[test]
fn adjacent_content_may_be_missing() {
    let mut t = Table::new();
    t.case(
        vec![AdjacentOptional::U, AdjacentOptional::V(None), AdjacentOptional::V(Some(1)), AdjacentOptional::W(2)],
        vec![json!({"t": "V"}), json!({"t": "U", "c": null}), json!({"t": "U"})],
        vec![json!({"t": "U", "c": {}}), json!({"t": "U", "c": 1}), json!({"t": "W"}), json!({"t": "V", "c": "1"})],
    );
    t.case(
        vec![AdjacentOptionalStrict::U, AdjacentOptionalStrict::V(None)],
        vec![json!({"t": "U", "c": null}), json!({"t": "V"})],
        vec![json!({"t": "U", "c": {}}), json!({"t": "U", "x": null})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Untagged: the content alone; serde takes the first variant that fits.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged)]
enum Untagged {
    Nothing,
    Number(f64),
    Pair(String, bool),
    Named { a: u8 },
    #[mervolin(with = "Inner")]
    WithType(InnerLike),
}

#[test]
fn untagged() {
    let mut t = Table::new();
    t.case(
        vec![
            Untagged::Nothing,
            Untagged::Number(1.5),
            Untagged::Pair("p".into(), true),
            Untagged::Named { a: 1 },
            Untagged::WithType(InnerLike { x: 3 }),
        ],
        vec![json!({"a": 1, "extra": 2}), json!(-3)],
        vec![json!("text"), json!(["p"]), json!({"b": 1}), json!({"a": 300}), json!(true)],
    );
    t.check();
    assert!(schema_json::<Untagged>()["anyOf"].is_array(), "untagged variants are never exclusive");
}

// ---------------------------------------------------------------------------------------------
// Integer-repr enums: the discriminants the compiler assigns.

#[derive(Serialize_repr, Deserialize_repr, JsonSchema_repr)]
#[repr(u8)]
enum Level {
    Low = 1,
    High = 10,
}

#[derive(Serialize_repr, Deserialize_repr, JsonSchema_repr)]
#[repr(i16)]
enum Implicit {
    Minus = -2,
    Next,
    #[serde(rename = "ignored")]
    Skips = 7,
    After,
}

#[test]
fn integer_repr() {
    let mut t = Table::new();
    t.case(vec![Level::Low, Level::High], vec![], vec![json!(2), json!("Low"), json!(1.5), json!(0)]);
    t.case(
        vec![Implicit::Minus, Implicit::Next, Implicit::Skips, Implicit::After],
        vec![json!(-1), json!(8)],
        vec![json!(0), json!(-3), json!("Skips")],
    );
    t.check();
    assert_eq!(schema_json::<Level>()["enum"], json!([1, 10]));
    assert_eq!(schema_json::<Level>()["type"], json!("integer"));
}

// ---------------------------------------------------------------------------------------------
// No variant serde can read: nothing is accepted, and the schema is still valid draft-07.

#[derive(Serialize, Deserialize, JsonSchema)]
enum NoVariants {}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
enum NoInternal {
    #[serde(skip)]
    Gone,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged)]
enum NoUntagged {}

#[test]
fn enums_without_readable_variants_refuse_everything() {
    let mut batch = Batch::new();
    let values = [json!(null), json!("Gone"), json!({"t": "Gone"}), json!({}), json!(0)];
    for value in &values {
        assert!(serde_json::from_value::<NoVariants>(value.clone()).is_err());
        assert!(serde_json::from_value::<NoInternal>(value.clone()).is_err());
        assert!(serde_json::from_value::<NoUntagged>(value.clone()).is_err());
    }
    batch.of::<NoVariants>("NoVariants").reject_all(values.clone());
    batch.of::<NoInternal>("NoInternal").reject_all(values.clone());
    batch.of::<NoUntagged>("NoUntagged").reject_all(values);
    batch.check();
}

// ---------------------------------------------------------------------------------------------
// What serde accepts beyond its own output and the enum schemas do not describe.

#[test]
#[ignore = "serde leniency not described by the schemas: a unit variant as a map with null, a tagged enum read from a sequence"]
fn enum_leniencies() {
    let mut t = Table::new();
    t.case::<External>(vec![], vec![json!({"Unit": null})], vec![]);
    t.case::<Internal>(vec![], vec![json!(["Struct", 1, null])], vec![]);
    t.case::<Adjacent>(vec![], vec![json!(["Newtype", 1])], vec![]);
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Internal tagging in the corners of serde's reading: what `deny_unknown_fields` closes, what a
// newtype's content may be.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "k", content = "c")]
enum AdjacentInside {
    A { x: u8 },
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Plain {
    x: u8,
}

/// Serde closes the struct variant only: a unit variant steps over other keys, a newtype's type
/// reads the keys besides the tag by its own rules.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", deny_unknown_fields)]
enum InternalStrictNewtypes {
    U,
    E(AdjacentInside),
    M(std::collections::BTreeMap<String, u8>),
    S(Plain),
    Named { a: u8 },
    Flat {
        #[serde(flatten)]
        plain: Plain,
    },
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct UnitStruct;

/// A unit inside is read from the keys besides the tag: there must be none.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
enum InternalUnitNewtypes {
    V(UnitStruct),
    W(()),
}

#[test]
fn internal_tag_corners() {
    let mut t = Table::new();
    t.case(
        vec![
            InternalStrictNewtypes::U,
            InternalStrictNewtypes::E(AdjacentInside::A { x: 1 }),
            InternalStrictNewtypes::M([("k".to_owned(), 1)].into()),
            InternalStrictNewtypes::S(Plain { x: 1 }),
            InternalStrictNewtypes::Named { a: 1 },
            InternalStrictNewtypes::Flat { plain: Plain { x: 1 } },
        ],
        vec![
            json!({"t": "U", "z": 0}),
            json!({"t": "S", "x": 1, "extra": 0}),
            json!({"t": "M"}),
        ],
        vec![
            json!({"t": "Named", "a": 1, "z": 0}),
            json!({"t": "Flat", "x": 1, "z": 0}),
            json!({"t": "M", "k": "1"}),
            json!({"t": "E", "k": "B", "c": {"x": 1}}),
        ],
    );
    t.case(
        vec![InternalUnitNewtypes::V(UnitStruct), InternalUnitNewtypes::W(())],
        vec![],
        vec![json!({"t": "V", "z": 0}), json!({"t": "W", "z": null})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Names of variants and of their fields: rename_all_fields, aliases, the `other` variant.

/// The enum's rule names the fields of every variant without a rule of its own.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename_all_fields = "camelCase", tag = "t")]
enum FieldsRenamed {
    First { some_field: u8 },
    #[serde(rename_all = "SCREAMING_SNAKE_CASE")]
    Second { other_field: u8 },
}

#[derive(Serialize, Deserialize, JsonSchema)]
enum ExternalNames {
    #[serde(alias = "a1")]
    A,
    #[serde(alias = "b1", alias = "b2")]
    B(u8),
    #[serde(skip_deserializing)]
    Skipped,
    #[serde(other)]
    Unknown,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
enum InternalNames {
    #[serde(alias = "s")]
    S { x: u8 },
    U,
    #[serde(other)]
    Rest,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c")]
enum AdjacentNames {
    #[serde(alias = "n")]
    N(u8),
    #[serde(other)]
    Rest,
}

#[test]
fn variant_and_field_names() {
    let mut t = Table::new();
    t.case(
        vec![ExternalNames::A, ExternalNames::B(1), ExternalNames::Unknown],
        vec![json!("a1"), json!({"b1": 2}), json!({"b2": 2}), json!("anything"), json!("Skipped")],
        vec![json!("B"), json!({"b1": "x"}), json!(null)],
    );
    t.case(
        vec![InternalNames::S { x: 1 }, InternalNames::U, InternalNames::Rest],
        vec![json!({"t": "s", "x": 1}), json!({"t": "other", "y": 1}), json!({"t": "Rest"})],
        vec![json!({"t": "S"}), json!({"t": "s", "x": "1"}), json!({"x": 1}), json!({"t": null})],
    );
    t.case(
        vec![AdjacentNames::N(1), AdjacentNames::Rest],
        vec![json!({"t": "n", "c": 1}), json!({"t": "zz"}), json!({"t": "zz", "c": null})],
        vec![json!({"t": "zz", "c": 1}), json!({"t": "N"}), json!({"t": "n", "c": "1"})],
    );
    t.case(
        vec![FieldsRenamed::First { some_field: 1 }, FieldsRenamed::Second { other_field: 2 }],
        vec![],
        vec![json!({"t": "First", "some_field": 1}), json!({"t": "Second", "otherField": 1})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// An externally tagged enum written into a map writes a unit variant as the entry `"A": null`.

#[derive(Serialize, Deserialize, JsonSchema)]
enum Choice {
    A,
    B,
    /// Documented, so not folded with the others.
    C,
    N(u8),
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
enum HoldsChoice {
    V(Choice),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlattensChoice {
    id: u8,
    #[serde(flatten)]
    choice: Choice,
}

/// Behind a newtype struct or a `Box` the content is a reference to the enum's definition; an
/// enum of unit variants only is one string enumeration.
#[derive(Serialize, Deserialize, JsonSchema)]
struct ChoiceNewtype(Choice);

#[derive(Serialize, Deserialize, JsonSchema)]
enum UnitsOnly {
    A,
    B,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct UnitsOnlyNewtype(UnitsOnly);

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
enum HoldsChoiceBehind {
    Newtype(ChoiceNewtype),
    Boxed(Box<Choice>),
    Units(UnitsOnlyNewtype),
    Direct(UnitsOnly),
    /// Serde writes no `Option` here, and reads one only as `Some`.
    Optional(Option<UnitsOnly>),
    OptionalUnit(Option<()>),
}

#[test]
fn unit_variants_written_into_a_map() {
    let mut t = Table::new();
    t.case(
        vec![HoldsChoice::V(Choice::A), HoldsChoice::V(Choice::C), HoldsChoice::V(Choice::N(1))],
        vec![],
        vec![json!({"t": "V", "A": 1}), json!({"t": "V", "D": null}), json!({"t": "V"})],
    );
    t.case(
        vec![
            HoldsChoiceBehind::Newtype(ChoiceNewtype(Choice::A)),
            HoldsChoiceBehind::Newtype(ChoiceNewtype(Choice::C)),
            HoldsChoiceBehind::Newtype(ChoiceNewtype(Choice::N(1))),
            HoldsChoiceBehind::Boxed(Box::new(Choice::B)),
            HoldsChoiceBehind::Units(UnitsOnlyNewtype(UnitsOnly::A)),
            HoldsChoiceBehind::Direct(UnitsOnly::B),
        ],
        vec![json!({"t": "Optional", "A": null}), json!({"t": "OptionalUnit"})],
        vec![
            json!({"t": "Optional"}),
            json!({"t": "Optional", "A": null, "B": null}),
            json!({"t": "OptionalUnit", "A": null}),
            json!({"t": "Newtype", "A": null, "B": null}),
            json!({"t": "Newtype", "A": null, "zz": 0}),
            json!({"t": "Newtype", "D": null}),
            json!({"t": "Boxed"}),
            json!({"t": "Units", "A": 1}),
            json!({"t": "Units", "C": null}),
            json!({"t": "Direct", "B": null, "A": null}),
        ],
    );
    t.case(
        vec![
            FlattensChoice { id: 1, choice: Choice::B },
            FlattensChoice { id: 1, choice: Choice::C },
            FlattensChoice { id: 1, choice: Choice::N(2) },
        ],
        // The enum takes the first key naming a variant; the rest are the container's.
        vec![json!({"id": 1, "A": null, "zzz": 0}), json!({"id": 1, "A": null, "N": 1}), json!({"id": 1, "N": 1, "x": "y"})],
        vec![json!({"id": 1, "A": 1}), json!({"id": 1})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Tagged enums flattened into a struct: which of the container's other keys each variant sees.

/// A unit read from the keys besides the tag refuses every key the container does not take.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "tg")]
enum InternalUnitsToFlatten {
    V(()),
    W(UnitStruct),
    N { a: u8 },
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "tg")]
enum OneInternalUnit {
    V(()),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlattensInternalUnits {
    x: u8,
    #[serde(flatten)]
    e: InternalUnitsToFlatten,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlattensOneInternalUnit {
    x: u8,
    #[serde(flatten)]
    e: OneInternalUnit,
}

/// Flattened, an adjacently tagged enum is handed its tag and content only: its
/// deny_unknown_fields sees no other key.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "tg", content = "data", deny_unknown_fields)]
enum AdjacentStrictToFlatten {
    H,
    D(u8),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlattensAdjacentStrict {
    rho: Vec<u16>,
    #[serde(flatten)]
    e: AdjacentStrictToFlatten,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct MapNewtype(std::collections::BTreeMap<String, i16>);

/// A map inside is handed only the keys the container does not take.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type")]
enum InternalMapsToFlatten {
    D(std::collections::BTreeMap<String, i16>),
    N(MapNewtype),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlattensInternalMaps {
    mu: u32,
    #[serde(flatten)]
    e: InternalMapsToFlatten,
}

#[derive(Serialize, Deserialize, JsonSchema)]
enum Fruit {
    HoneyDew(Option<Vec<u32>>),
    Cherry { zeta: Option<u32> },
    Plain,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct StrictFields {
    a: u8,
}

/// The type of an untagged newtype variant is handed the keys the container does not take:
/// an externally tagged enum exactly one entry, a struct all of them.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged)]
enum UntaggedToFlatten {
    Elder(Box<Fruit>),
    Strict(StrictFields),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlattensUntagged {
    #[serde(flatten)]
    z: UntaggedToFlatten,
    n: String,
}

#[derive(Serialize, Deserialize, JsonSchema)]
enum Keyed {
    A(String),
    U,
}

/// An externally tagged enum takes its entry: a map after it does not see that key, a map
/// before it does.
#[derive(Serialize, Deserialize, JsonSchema)]
struct EnumThenMap {
    #[serde(flatten)]
    e: Keyed,
    #[serde(flatten)]
    m: std::collections::BTreeMap<String, u8>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct MapThenEnum {
    #[serde(flatten)]
    m: std::collections::BTreeMap<String, String>,
    #[serde(flatten)]
    e: Keyed,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type", content = "data")]
enum AdjacentKeyed {
    V(Vec<u8>),
    U,
}

/// An adjacently tagged enum takes its two keys: a struct after it that reads the rest as a
/// map (it flattens in turn) does not see them.
#[derive(Serialize, Deserialize, JsonSchema)]
struct ReadsRestAsMap {
    lam: i16,
    #[serde(flatten)]
    alpha: std::collections::BTreeMap<String, bool>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct AdjacentThenMap {
    #[serde(flatten)]
    e: AdjacentKeyed,
    #[serde(flatten)]
    rest: ReadsRestAsMap,
}

#[test]
fn flattened_tagged_enums() {
    let mut t = Table::new();
    t.case(
        vec![
            FlattensInternalUnits { x: 1, e: InternalUnitsToFlatten::V(()) },
            FlattensInternalUnits { x: 1, e: InternalUnitsToFlatten::W(UnitStruct) },
            FlattensInternalUnits { x: 1, e: InternalUnitsToFlatten::N { a: 2 } },
        ],
        vec![json!({"x": 1, "tg": "N", "a": 2, "zz": 0})],
        vec![json!({"x": 1, "tg": "V", "zz": 0}), json!({"x": 1, "tg": "W", "zz": null})],
    );
    t.case(
        vec![FlattensOneInternalUnit { x: 1, e: OneInternalUnit::V(()) }],
        vec![],
        vec![json!({"x": 1, "tg": "V", "zz": 0})],
    );
    t.case(
        vec![
            FlattensAdjacentStrict { rho: vec![], e: AdjacentStrictToFlatten::H },
            FlattensAdjacentStrict { rho: vec![1], e: AdjacentStrictToFlatten::D(2) },
        ],
        vec![json!({"rho": [], "tg": "H", "Berry": ""}), json!({"rho": [], "tg": "D", "data": 1, "zz": 0})],
        vec![json!({"rho": [], "tg": "D"}), json!({"rho": [], "tg": "H", "data": 1})],
    );
    t.case(
        vec![
            FlattensInternalMaps { mu: u32::MAX, e: InternalMapsToFlatten::D([("k".to_owned(), -1)].into()) },
            FlattensInternalMaps { mu: 70000, e: InternalMapsToFlatten::N(MapNewtype([("k".to_owned(), 1)].into())) },
        ],
        vec![json!({"mu": 70000, "type": "D"}), json!({"mu": 70000, "type": "N", "k": 2})],
        vec![json!({"mu": 1, "type": "D", "k": 70000}), json!({"mu": 1, "type": "N", "k": "x"})],
    );
    t.case(
        vec![
            FlattensUntagged { z: UntaggedToFlatten::Elder(Box::new(Fruit::HoneyDew(Some(vec![1])))), n: "".into() },
            FlattensUntagged { z: UntaggedToFlatten::Elder(Box::new(Fruit::Cherry { zeta: None })), n: "".into() },
            FlattensUntagged { z: UntaggedToFlatten::Elder(Box::new(Fruit::Plain)), n: "".into() },
            FlattensUntagged { z: UntaggedToFlatten::Strict(StrictFields { a: 1 }), n: "".into() },
        ],
        vec![json!({"Cherry": {}, "n": ""})],
        vec![json!({"Cherry": {}, "n": "", "zz": 0}), json!({"a": 1, "n": "", "zz": 0}), json!({"n": ""}), json!({"Plain": 1, "n": ""})],
    );
    t.case(
        vec![
            EnumThenMap { e: Keyed::A("x".into()), m: [("k".to_owned(), 1)].into() },
            EnumThenMap { e: Keyed::U, m: [("k".to_owned(), 1)].into() },
        ],
        vec![json!({"A": "y"})],
        vec![json!({"A": "y", "k": "z"}), json!({"A": 1})],
    );
    t.case(
        vec![MapThenEnum { e: Keyed::A("x".into()), m: [("k".to_owned(), "v".to_owned())].into() }],
        vec![json!({"A": "y", "k": "z"})],
        vec![json!({"U": null}), json!({"A": "y", "k": 1})],
    );
    t.case(
        vec![
            AdjacentThenMap { e: AdjacentKeyed::V(vec![1]), rest: ReadsRestAsMap { lam: 0, alpha: [("k".to_owned(), true)].into() } },
            AdjacentThenMap { e: AdjacentKeyed::U, rest: ReadsRestAsMap { lam: 0, alpha: [].into() } },
        ],
        vec![json!({"type": "V", "data": [], "lam": 0, "k": false})],
        vec![json!({"type": "V", "data": [], "lam": 0, "k": 1})],
    );
    t.case(
        vec![AdjacentStrictToFlatten::H, AdjacentStrictToFlatten::D(1)],
        vec![json!({"tg": "H", "data": null})],
        vec![json!({"tg": "H", "zz": 0}), json!({"tg": "D", "data": 1, "zz": 0})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// An internally tagged variant's content is read from the keys besides the tag: serde has taken
// the tag's key, so a content that needs a key of that name never reads.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type", content = "c")]
enum SameTagAdjacent {
    U,
    N(u8),
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type")]
enum SameTagInternal {
    U,
    S { a: u8 },
}

/// A field named as the tag: optional, it reads `None`.
#[derive(Serialize, Deserialize, JsonSchema)]
struct TypeField {
    #[serde(rename = "type", default, skip_serializing_if = "Option::is_none")]
    kind: Option<String>,
    b: u8,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type")]
enum FlattensSameTag {
    A {
        #[serde(flatten)]
        e: SameTagAdjacent,
        g: bool,
    },
    I {
        #[serde(flatten)]
        e: SameTagInternal,
    },
    /// Named as a variant of the flattened enum: the outer tag still is not the inner one.
    N {
        #[serde(flatten)]
        e: SameTagAdjacent,
    },
    F {
        #[serde(flatten)]
        f: TypeField,
    },
    Other {
        x: u8,
    },
    /// A newtype's content is read from the same keys.
    Inner(SameTagInternal),
    Adjacent(Box<SameTagAdjacent>),
}

#[test]
fn internal_content_without_the_tag() {
    let mut t = Table::new();
    // Serde writes the variants that flatten an enum of the same tag with the key twice and
    // reads none of them: their schemas accept nothing.
    t.case(
        vec![FlattensSameTag::F { f: TypeField { kind: None, b: 1 } }, FlattensSameTag::Other { x: 1 }],
        vec![json!({"type": "F", "b": 2})],
        vec![
            json!({"type": "A", "g": true}),
            json!({"type": "A", "g": true, "c": 1}),
            json!({"type": "N", "c": 1}),
            json!({"type": "N"}),
            json!({"type": "I"}),
            json!({"type": "I", "a": 1}),
            json!({"type": "U"}),
            json!({"type": "S", "a": 1}),
            json!({"type": "Inner"}),
            json!({"type": "Inner", "a": 1}),
            json!({"type": "Adjacent", "c": 1}),
        ],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Flattened fields are read in order: an enum or a map flattened before a struct sees the keys
// that struct takes after it; one flattened after does not.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "type")]
enum InternalMapOrUnit {
    M(std::collections::BTreeMap<String, i16>),
    U(()),
    N { a: u8 },
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct StrictName {
    name: String,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct EnumThenStruct {
    n: u16,
    #[serde(flatten)]
    e: InternalMapOrUnit,
    #[serde(flatten)]
    s: StrictName,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct StructThenEnum {
    n: u16,
    #[serde(flatten)]
    s: StrictName,
    #[serde(flatten)]
    e: InternalMapOrUnit,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged)]
enum UntaggedEnumThenStruct {
    S {
        #[serde(flatten)]
        e: InternalMapOrUnit,
        #[serde(flatten)]
        s: StrictName,
        n: u16,
    },
}

#[test]
fn flattened_in_order() {
    let mut t = Table::new();
    t.case(
        vec![
            EnumThenStruct { n: 1, e: InternalMapOrUnit::N { a: 1 }, s: StrictName { name: "x".into() } },
            EnumThenStruct { n: 1, e: InternalMapOrUnit::M([].into()), s: StrictName { name: "x".into() } },
        ],
        vec![json!({"n": 1, "type": "N", "a": 1, "name": "x", "zz": 0})],
        vec![
            // The map reads `name` too, the unit finds it among the keys besides its tag.
            json!({"n": 1, "type": "M", "name": "x"}),
            json!({"n": 1, "type": "U", "name": "x"}),
        ],
    );
    t.case(
        vec![
            StructThenEnum {
                n: 1,
                e: InternalMapOrUnit::M([("k".to_owned(), 2)].into()),
                s: StrictName { name: "x".into() },
            },
            StructThenEnum { n: 1, e: InternalMapOrUnit::U(()), s: StrictName { name: "x".into() } },
        ],
        vec![json!({"n": 1, "type": "M", "name": "x", "k": -1})],
        vec![json!({"n": 1, "type": "M", "name": "x", "k": "v"}), json!({"n": 1, "type": "U", "name": "x", "k": 1})],
    );
    t.case(
        vec![UntaggedEnumThenStruct::S { e: InternalMapOrUnit::N { a: 1 }, s: StrictName { name: "x".into() }, n: 2 }],
        vec![json!({"type": "N", "a": 1, "name": "x", "n": 2, "zz": 0})],
        vec![json!({"type": "M", "name": "x", "n": 2}), json!({"type": "U", "name": "x", "n": 2})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// An internally tagged or untagged enum reads its keys without taking them: around it,
// deny_unknown_fields finds them unknown, so serde reads it only as a flattened `None`.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged)]
enum UntaggedDelta {
    E { delta: std::collections::BTreeMap<String, i16> },
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(deny_unknown_fields)]
struct StrictAroundEnums {
    n: u8,
    #[serde(flatten)]
    i: Option<InternalMapOrUnit>,
    #[serde(flatten)]
    u: Option<UntaggedDelta>,
    #[serde(flatten)]
    e: Option<Keyed>,
}

#[test]
fn deny_unknown_fields_around_enums_read_as_maps() {
    let mut t = Table::new();
    t.case(
        vec![StrictAroundEnums { n: 1, i: None, u: None, e: None }],
        // An externally tagged enum takes its entry.
        vec![json!({"n": 1, "A": "x"}), json!({"n": 1, "U": null})],
        vec![
            json!({"n": 1, "type": "U"}),
            json!({"n": 1, "type": "N", "a": 1}),
            json!({"n": 1, "delta": {}}),
            json!({"n": 1, "zz": 0}),
        ],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Adjacently tagged content that may be null: read, a missing content is `None`; written, serde
// always writes the key. Enums flattened that serde reads as maps.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c")]
enum AdjacentOption {
    V(Option<u8>),
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
struct MaybeByte(Option<u8>);

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", content = "c")]
enum AdjacentWrapped {
    V(MaybeByte),
    U,
}

// A one-field struct variant, closed: not an externally tagged entry, and the enum takes none
// of the keys it reads.
#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged, deny_unknown_fields)]
enum OneFieldUntagged {
    Only { f: u8 },
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t", deny_unknown_fields)]
enum OneFieldInternal {
    Only { f: u8 },
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatOneField<E> {
    id: u8,
    #[serde(flatten)]
    e: E,
}

#[test]
fn content_always_written_and_enums_read_as_maps() {
    let mut t = Table::new();
    t.case(
        vec![AdjacentOption::V(None), AdjacentOption::V(Some(1))],
        vec![json!({"t": "V"})],
        vec![json!({"t": "V", "c": "x"}), json!({"c": 1})],
    );
    t.case(
        vec![AdjacentWrapped::V(MaybeByte(None)), AdjacentWrapped::V(MaybeByte(Some(2)))],
        vec![json!({"t": "V"}), json!({"t": "U"})],
        vec![json!({"t": "V", "c": 256})],
    );
    t.case(
        vec![FlatOneField { id: 1, e: OneFieldUntagged::Only { f: 2 } }],
        vec![],
        vec![json!({"id": 1, "f": 2, "z": 0}), json!({"id": 1})],
    );
    t.case(
        vec![FlatOneField { id: 1, e: OneFieldInternal::Only { f: 2 } }],
        vec![],
        vec![json!({"id": 1, "t": "Only", "f": 2, "z": 0}), json!({"id": 1, "t": "Only"})],
    );
    t.check();
}

// ---------------------------------------------------------------------------------------------
// Written into a map: a unit as no keys; flattened maps and enums each writing their own keys.

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(untagged)]
enum UnitOrNumber {
    Nothing,
    Number(u8),
    Named { n: u8 },
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
enum HoldsUntagged {
    V(UnitOrNumber),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct FlatUntagged {
    id: u8,
    #[serde(flatten)]
    e: UnitOrNumber,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct TwoMaps {
    #[serde(flatten)]
    counts: BTreeMap<String, u8>,
    #[serde(flatten)]
    inner: Names,
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct Names {
    #[serde(flatten)]
    names: BTreeMap<String, String>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "k")]
enum KeyedByK {
    A { text: String },
    B,
}

#[derive(Serialize, Deserialize, JsonSchema)]
enum Entry {
    Elder,
    Berry(String),
}

#[derive(Serialize, Deserialize, JsonSchema)]
struct MapThenEnums {
    #[serde(flatten)]
    counts: BTreeMap<String, u8>,
    #[serde(flatten)]
    keyed: KeyedByK,
    #[serde(flatten)]
    entry: Entry,
}

#[test]
fn written_into_a_map() {
    let mut t = Table::new();
    t.case(
        vec![HoldsUntagged::V(UnitOrNumber::Nothing), HoldsUntagged::V(UnitOrNumber::Named { n: 1 })],
        vec![json!({"t": "V", "n": 2})],
        vec![json!({"t": "V", "n": "x"})],
    );
    t.case(
        vec![FlatUntagged { id: 1, e: UnitOrNumber::Nothing }, FlatUntagged { id: 1, e: UnitOrNumber::Named { n: 2 } }],
        vec![json!({"id": 1, "n": 3})],
        vec![json!({"id": 1, "n": "x"})],
    );
    t.case(
        vec![TwoMaps {
            counts: BTreeMap::from([("a".to_owned(), 1)]),
            inner: Names { names: BTreeMap::from([("b".to_owned(), "s".to_owned())]) },
        }],
        vec![json!({})],
        vec![json!({"a": 1})],
    );
    t.check();
    // Read, the map sees the tag too, so serde reads none of these; written, each part writes
    // its own keys.
    let mut b = Batch::new();
    b.of_contract::<MapThenEnums>(mervolin::generator::Contract::Serialize, "MapThenEnums [written]").accept_all([
        MapThenEnums { counts: BTreeMap::from([("a".to_owned(), 1)]), keyed: KeyedByK::A { text: "x".into() }, entry: Entry::Elder },
        MapThenEnums { counts: BTreeMap::new(), keyed: KeyedByK::B, entry: Entry::Berry("b".into()) },
    ]);
    b.check();
}
