//! The generator: `$ref`s and definitions, name clashes, recursion, root schemas.

mod support;

use mervolin::generator::{SchemaGenerator, SchemaSettings};
use mervolin::schema::{InstanceType, Schema, SchemaObject};
use mervolin::{schema_for, JsonSchema};
use serde_json::json;
use std::borrow::Cow;
use support::{schema_json, Batch};

/// A referenceable type with a fixed schema, named `$name`, identified by `$id`.
macro_rules! named {
    ($ty:ident, $name:literal, $id:literal, $instance_type:ident) => {
        struct $ty;
        impl JsonSchema for $ty {
            fn schema_name() -> String {
                $name.to_owned()
            }
            fn schema_id() -> Cow<'static, str> {
                Cow::Borrowed($id)
            }
            fn json_schema(_: &mut SchemaGenerator) -> Schema {
                SchemaObject {
                    instance_type: Some(InstanceType::$instance_type.into()),
                    ..Default::default()
                }
                .into()
            }
        }
    };
}

named!(Celsius, "Temperature", "a::Temperature", Number);
named!(Label, "Temperature", "b::Temperature", String);

#[test]
fn referenceable_types_are_stored_once_and_referred_to() {
    let mut gen = SchemaGenerator::default();
    let first = gen.subschema_for::<Celsius>();
    let second = gen.subschema_for::<Celsius>();
    assert_eq!(serde_json::to_value(&first).unwrap(), json!({"$ref": "#/definitions/Temperature"}));
    assert_eq!(first, second);
    assert_eq!(gen.definitions().len(), 1);
    assert_eq!(serde_json::to_value(&gen.definitions()["Temperature"]).unwrap(), json!({"type": "number"}));
    // Non-referenceable types are inline and add nothing.
    assert_eq!(serde_json::to_value(gen.subschema_for::<u8>()).unwrap()["type"], "integer");
    assert_eq!(gen.definitions().len(), 1);
}

#[test]
fn same_name_different_id_get_separate_definitions() {
    let mut gen = SchemaGenerator::default();
    let a = gen.subschema_for::<Celsius>();
    let b = gen.subschema_for::<Label>();
    assert_eq!(serde_json::to_value(&a).unwrap(), json!({"$ref": "#/definitions/Temperature"}));
    assert_eq!(serde_json::to_value(&b).unwrap(), json!({"$ref": "#/definitions/Temperature2"}));
    assert_eq!(gen.subschema_for::<Label>(), b);
    let defs = serde_json::to_value(gen.definitions()).unwrap();
    assert_eq!(defs, json!({"Temperature": {"type": "number"}, "Temperature2": {"type": "string"}}));
}

/// `struct Tree { value: u8, children: Vec<Tree>, next: Option<Box<Tree>> }`, `next` required.
struct Tree;
impl JsonSchema for Tree {
    fn schema_name() -> String {
        "Tree".to_owned()
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Borrowed(concat!(module_path!(), "::Tree"))
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        let mut schema_object = SchemaObject {
            instance_type: Some(InstanceType::Object.into()),
            ..Default::default()
        };
        let object_validation = schema_object.object();
        mervolin::_private::insert_object_property::<u8>(gen, object_validation, "value", false, false);
        mervolin::_private::insert_object_property::<Vec<Tree>>(gen, object_validation, "children", false, false);
        mervolin::_private::insert_object_property_schema::<Option<Box<Tree>>>(
            object_validation,
            "next",
            false,
            true,
            <Option<Box<Tree>> as JsonSchema>::_mervolin_private_non_optional_json_schema(gen),
        );
        Schema::Object(schema_object)
    }
}

#[test]
fn a_type_containing_itself_gets_a_ref_not_a_loop() {
    let root = schema_json::<Tree>();
    let tree_ref = json!({"$ref": "#/definitions/Tree"});
    assert_eq!(root["properties"]["children"]["items"], tree_ref);
    // The required `Option<Box<Tree>>` would recurse forever if it were expanded inline.
    assert_eq!(root["properties"]["next"], tree_ref);
    let mut required: Vec<&str> = root["required"].as_array().unwrap().iter().map(|v| v.as_str().unwrap()).collect();
    required.sort_unstable();
    assert_eq!(required, ["children", "next", "value"]);
    let def = &root["definitions"]["Tree"];
    assert_eq!(def["properties"]["children"]["items"], tree_ref);
    assert_eq!(root["definitions"].as_object().unwrap().len(), 1);

    // `next` is required and not null, so no finite tree is valid: check the refusals.
    let mut b = Batch::new();
    b.schema("Tree", &root)
        .reject(json!({"value": 1, "children": [], "next": null}))
        .reject(json!({"value": 1, "children": [{"value": 300}], "next": {}}))
        .reject(json!({"value": 1, "children": []}));
    b.of::<Vec<Tree>>("Vec<Tree>").accept(json!([])).reject(json!([{"value": 1}]));
    b.check();
}

#[test]
fn root_schema_is_inline_with_draft07_and_definitions() {
    let root = schema_json::<Vec<Celsius>>();
    assert_eq!(
        root,
        json!({
            "$schema": "http://json-schema.org/draft-07/schema#",
            "type": "array",
            "items": {"$ref": "#/definitions/Temperature"},
            "definitions": {"Temperature": {"type": "number"}}
        })
    );
    // A referenceable root is written out, titled by its name, not referred to.
    let celsius = schema_json::<Celsius>();
    assert_eq!(
        celsius,
        json!({"$schema": "http://json-schema.org/draft-07/schema#", "title": "Temperature", "type": "number"})
    );
    let by_macro = schema_for!(Celsius);
    assert_eq!(by_macro, SchemaGenerator::default().root_schema_for::<Celsius>());
    assert_eq!(by_macro.meta_schema.as_deref(), Some(mervolin::schema::DRAFT07));
}

#[test]
fn settings_change_paths_and_inlining() {
    let settings = SchemaSettings::default().with(|s| s.definitions_path = "#/components/schemas/".to_owned());
    let mut gen = settings.into_generator();
    assert_eq!(serde_json::to_value(gen.subschema_for::<Celsius>()).unwrap(), json!({"$ref": "#/components/schemas/Temperature"}));

    let mut inline = SchemaSettings::default().with(|s| s.inline_subschemas = true).into_generator();
    assert_eq!(serde_json::to_value(inline.subschema_for::<Celsius>()).unwrap(), json!({"type": "number"}));
    // Recursion still needs a definition to refer to.
    let tree = serde_json::to_value(inline.root_schema_for::<Tree>()).unwrap();
    assert_eq!(tree["properties"]["children"]["items"], json!({"$ref": "#/definitions/Tree"}));
    assert!(tree["definitions"]["Tree"].is_object());

    let mut no_null = SchemaSettings::default().with(|s| s.option_add_null_type = false).into_generator();
    assert_eq!(serde_json::to_value(no_null.subschema_for::<Option<u8>>()).unwrap()["type"], "integer");

    // Option fields written nullable, OpenAPI's way, in any dialect.
    let mut nullable = SchemaSettings::draft2020_12().with(|s| s.option_nullable = true).into_generator();
    assert_eq!(
        serde_json::to_value(nullable.subschema_for::<Option<u8>>()).unwrap(),
        json!({"type": "integer", "format": "uint8", "minimum": 0, "maximum": 255, "nullable": true})
    );
    assert_eq!(
        serde_json::to_value(nullable.subschema_for::<Option<Celsius>>()).unwrap(),
        json!({"anyOf": [{"$ref": "#/$defs/Temperature"}, {"type": "null"}]})
    );
}

#[test]
fn definition_names_are_escaped_in_refs() {
    named!(Odd, "a/b c~", "odd", Boolean);
    let mut gen = SchemaGenerator::default();
    let schema = gen.subschema_for::<Odd>();
    assert_eq!(serde_json::to_value(&schema).unwrap(), json!({"$ref": "#/definitions/a~1b%20c~0"}));
    assert_eq!(gen.dereference(&schema), Some(&gen.definitions()["a/b c~"]));
    let mut b = Batch::new();
    b.of::<Vec<Odd>>("escaped ref").accept([true]).reject(["x"]);
    b.check();
}

#[test]
fn the_validation_helper_reports_failures() {
    let mut b = Batch::new();
    b.schema("bad schema", json!({"type": "nope"}));
    b.schema("instances", json!({"type": "string"})).accept(1).reject("s");
    b.schema("broken ref", json!({"$ref": "#/definitions/Missing"})).accept(1);
    let failures = b.failures();
    assert_eq!(failures.len(), 4, "{failures:#?}");
    assert!(failures[0].starts_with("bad schema: not a draft-07 schema"));
    assert!(failures[1].starts_with("instances: refused 1"));
    assert!(failures[2].starts_with("instances: accepted \"s\""));
    assert!(failures[3].starts_with("broken ref: "));
}

#[test]
fn the_module_s_first_name_still_resolves() {
    // Code written before the module was renamed (in editions where `gen` is no keyword).
    let mut generator: mervolin::gen::SchemaGenerator = mervolin::gen::SchemaSettings::draft07().into_generator();
    let _: &mut mervolin::generator::SchemaGenerator = &mut generator;
    assert_eq!(generator.subschema_for::<u8>(), mervolin::generator::SchemaGenerator::default().subschema_for::<u8>());
}
