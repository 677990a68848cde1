#!/usr/bin/env python3
"""Generates a crate with many derived types, to measure what the derive costs.

    gen_crate.py --out DIR --count 1000 --mode derive
    gen_crate.py --out DIR --count 1000 --mode expanded --expander build/gcc/mervolin-expand

`derive` writes the types with `#[derive(JsonSchema)]`; `expanded` writes the
same types without it and pastes the derive's expansion (from mervolin-expand)
after each one, so that checking both crates tells the macro's own cost.

    gen_crate.py --out DIR --count 1000 --mix realistic --peer utoipa

`--mix realistic` writes an API crate's types instead: of every 5 types 4 are
structs (2 in 7 of them with `default` or `skip_serializing_if`) and 1 an
enum (unit-only, externally, internally, adjacently tagged, untagged), with
doc comments, a generic page type, and fields that refer to earlier types; all
derive serde's `Serialize` and `Deserialize`. `--peer` chooses the schema
derive: mervolin (the default), utoipa, ts-rs, or none (serde alone, the
baseline). `src/lib.rs` then has `all_schemas()`, which builds the schemas of
all types through one generator (utoipa: each type's `schema()` into one set
of components; ts-rs: each declaration) and returns how many it has;
`src/bin/schemas.rs` times it.
"""
import argparse
import os
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SHAPES = [
    # Named fields with serde attributes.
    """/// A configuration section {i}.
#[serde(rename_all = "camelCase")]
pub struct Section{i} {{
    pub listen_port: u16,
    #[serde(rename = "hostName")]
    pub host: String,
    pub tags: Vec<String>,
    pub limits: Option<std::collections::BTreeMap<String, u64>>,
    #[serde(skip)]
    pub cache: Vec<u8>,
}}""",
    # Generic named struct.
    """pub struct Page{i}<T> {{
    pub items: Vec<T>,
    pub next: Option<u32>,
    pub total: u64,
}}""",
    # Tuple and newtype structs.
    """pub struct Pair{i}(pub i32, pub String);""",
    """pub struct Meters{i}(pub f64);""",
    # A unit struct and a deny_unknown_fields struct.
    """pub struct Marker{i};""",
    """#[serde(deny_unknown_fields)]
pub struct Point{i} {{
    pub x: f64,
    pub y: f64,
    pub label: Option<String>,
}}""",
]


# The realistic mix: (kind, template); `{i}` is the type's index, `{a}` and `{b}` name earlier
# structs it refers to, `{e}` an earlier enum.
REALISTIC_STRUCTS = [
    ("plain", """/// A resource {i} of the API, as the server returns it.
#[serde(rename_all = "camelCase")]
pub struct Resource{i} {{
    /// The identifier.
    pub resource_id: u64,
    pub display_name: String,
    pub labels: Vec<String>,
    pub owner: Option<{a}>,
    pub state: {e},
}}"""),
    ("defaults", """/// A list of items {i}, empty when the request leaves it out.
pub struct Listing{i} {{
    #[serde(default)]
    pub items: Vec<{a}>,
    #[serde(default)]
    pub index: std::collections::BTreeMap<String, {b}>,
    #[serde(skip_serializing_if = "Option::is_none")]
    pub next_cursor: Option<String>,
}}"""),
    ("plain", """/// A page {i} of results.
pub struct Results{i} {{
    pub page: Page<{a}>,
    pub total: u64,
    pub created_at: String,
}}"""),
    ("skips", """/// Settings {i}; missing ones take their defaults.
pub struct Settings{i} {{
    #[serde(default)]
    pub enabled: bool,
    #[serde(default)]
    pub retries: u32,
    #[serde(skip_serializing_if = "Vec::is_empty", default)]
    pub tags: Vec<String>,
    pub target: {a},
}}"""),
    ("plain", """/// A pair of references {i}.
pub struct Link{i} {{
    pub from: {a},
    pub to: {b},
    pub weight: f64,
}}"""),
    ("plain", """/// An identifier {i}.
pub struct Id{i}(pub String);"""),
    ("plain", """/// An event {i}.
#[serde(rename_all = "snake_case")]
pub struct Event{i} {{
    pub event_kind: {e},
    pub payload: Vec<{a}>,
    pub note: Option<String>,
}}"""),
]

REALISTIC_ENUMS = [
    """/// The state {i} of a resource.
pub enum State{i} {{
    Pending,
    Active,
    Suspended,
    Deleted,
}}""",
    """/// A change {i}, externally tagged.
pub enum Change{i} {{
    Created({a}),
    Renamed {{ from: String, to: String }},
    Removed,
}}""",
    """/// A message {i}, tagged by `type`.
#[serde(tag = "type")]
pub enum Message{i} {{
    Ping,
    Text {{ body: String, from: {a} }},
    Data({b}),
}}""",
    """/// A command {i}, tagged by `op` with its arguments under `args`.
#[serde(tag = "op", content = "args")]
pub enum Command{i} {{
    Start {{ at: u64 }},
    Stop,
    Move({a}),
}}""",
    """/// A value {i} in any of its forms.
#[serde(untagged)]
pub enum Value{i} {{
    Number(f64),
    Text(String),
    Object({a}),
}}""",
]

PAGE = """/// A page of items.
pub struct Page<T> {
    pub items: Vec<T>,
    pub offset: u32,
}"""


def realistic_types(count):
    """[(name, concrete name for all_schemas, text)]: the generic page first, then `count` types."""
    types = [("Page", "Page<String>", PAGE)]
    structs, enums = [], []
    for i in range(count):
        if i % 5 == 4:
            text = REALISTIC_ENUMS[(i // 5) % len(REALISTIC_ENUMS)]
            kind = "enum"
        else:
            n = i - i // 5
            kind, text = REALISTIC_STRUCTS[n % len(REALISTIC_STRUCTS)]
        refs = {
            "a": structs[-1] if structs else "String",
            "b": structs[-3] if len(structs) >= 3 else "u32",
            "e": enums[-1] if enums else "u8",
        }
        text = text.format(i=i, **refs)
        name = text.split("pub struct ")[-1].split("pub enum ")[-1].split("{")[0].split("(")[0].strip()
        (enums if kind == "enum" else structs).append(name)
        types.append((name, name, text))
    return types


PEERS = {
    "mervolin": ("mervolin::JsonSchema", 'mervolin = {{ path = "{repo}" }}'),
    "utoipa": ("utoipa::ToSchema", 'utoipa = "=6.0.0"'),
    "ts-rs": ("ts_rs::TS", 'ts-rs = "=12.0.1"'),
    "none": (None, ""),
}


def all_schemas_fn(peer, names):
    if peer == "mervolin":
        calls = "".join(f"    gen.subschema_for::<{n}>();\n" for n in names)
        return ("pub fn all_schemas() -> usize {\n    let mut gen = mervolin::generator::SchemaGenerator::default();\n"
                + calls + "    gen.definitions().len()\n}\n")
    if peer == "utoipa":
        calls = "".join(f"    add::<{n}>(&mut schemas);\n" for n in names)
        return ("pub fn all_schemas() -> usize {\n"
                "    fn add<T: utoipa::ToSchema>(schemas: &mut Vec<(String, utoipa::openapi::RefOr<utoipa::openapi::schema::Schema>)>) {\n"
                "        schemas.push((T::name().into_owned(), T::schema()));\n"
                "    }\n"
                "    let mut schemas = Vec::new();\n" + calls +
                "    let components = utoipa::openapi::ComponentsBuilder::new().schemas_from_iter(schemas).build();\n"
                "    components.schemas.len()\n}\n")
    if peer == "ts-rs":
        calls = "".join(f"    n += <{n} as ts_rs::TS>::decl(&cfg).len();\n" for n in names)
        return "pub fn all_schemas() -> usize {\n    let cfg = ts_rs::Config::default();\n    let mut n = 0;\n" + calls + "    n\n}\n"
    return "pub fn all_schemas() -> usize {\n    0\n}\n"


SCHEMAS_BIN = """use std::time::Instant;

// Times `all_schemas()`: the best and the median of 21 runs, in milliseconds.
fn main() {
    let mut times: Vec<f64> = (0..21)
        .map(|_| {
            let start = Instant::now();
            std::hint::black_box(CRATE::all_schemas());
            start.elapsed().as_secs_f64() * 1000.0
        })
        .collect();
    times.sort_by(|a, b| a.partial_cmp(b).unwrap());
    println!("{} schemas: best {:.2} ms, median {:.2} ms", CRATE::all_schemas(), times[0], times[10]);
}
"""


def write_realistic(out, count, peer):
    derive, dependency = PEERS[peer]
    crate = f"bench-realistic-{peer}"
    with open(os.path.join(out, "Cargo.toml"), "w") as f:
        f.write(f"""[package]
name = "{crate}"
version = "0.0.0"
edition = "2021"
publish = false

[workspace]

[dependencies]
serde = {{ version = "1", features = ["derive"] }}
serde_json = "1"
{dependency.format(repo=os.path.join(REPO, 'mervolin'))}
""")
    derives = "Serialize, Deserialize" + (f", {derive}" if derive else "")
    parts = ["#![allow(dead_code)]", "use serde::{Deserialize, Serialize};", ""]
    types = realistic_types(count)
    for _, _, text in types:
        parts.append(f"#[derive({derives})]\n{text}\n")
    parts.append(all_schemas_fn(peer, [concrete for _, concrete, _ in types]))
    with open(os.path.join(out, "src", "lib.rs"), "w") as f:
        f.write("\n".join(parts))
    os.makedirs(os.path.join(out, "src", "bin"), exist_ok=True)
    with open(os.path.join(out, "src", "bin", "schemas.rs"), "w") as f:
        f.write(SCHEMAS_BIN.replace("CRATE", crate.replace("-", "_")))


def type_defs(count):
    for i in range(count):
        yield SHAPES[i % len(SHAPES)].format(i=i)


def strip_helper_attrs(text):
    return "\n".join(l for l in text.split("\n") if not l.lstrip().startswith(("#[serde", "#[mervolin")))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--count", type=int, default=1000)
    ap.add_argument("--mode", choices=["derive", "expanded"], default="derive")
    ap.add_argument("--expander")
    ap.add_argument("--mix", choices=["simple", "realistic"], default="simple")
    ap.add_argument("--peer", choices=list(PEERS), default="mervolin")
    args = ap.parse_args()

    os.makedirs(os.path.join(args.out, "src"), exist_ok=True)
    if args.mix == "realistic":
        return write_realistic(args.out, args.count, args.peer)
    with open(os.path.join(args.out, "Cargo.toml"), "w") as f:
        f.write(f"""[package]
name = "mervolin-bench-{args.mode}"
version = "0.0.0"
edition = "2021"
publish = false

[workspace]

[dependencies]
mervolin = {{ path = "{os.path.join(REPO, 'mervolin')}" }}
""")
    parts = ["#![allow(dead_code, unused_braces, unused_imports, redundant_semicolons)]", "use mervolin::JsonSchema;", ""]
    for text in type_defs(args.count):
        if args.mode == "derive":
            parts.append("#[derive(JsonSchema)]\n" + text + "\n")
            continue
        if not args.expander:
            sys.exit("--expander is needed for --mode expanded")
        out = subprocess.run([args.expander], input=text, capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit(f"mervolin-expand failed on:\n{text}\n{out.stdout}{out.stderr}")
        parts.append(strip_helper_attrs(text) + "\n" + out.stdout)
    with open(os.path.join(args.out, "src", "lib.rs"), "w") as f:
        f.write("\n".join(parts))


if __name__ == "__main__":
    main()
