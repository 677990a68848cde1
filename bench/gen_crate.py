#!/usr/bin/env python3
"""Generates a crate with many derived types, to measure what the derive costs.

    gen_crate.py --out DIR --count 1000 --mode derive
    gen_crate.py --out DIR --count 1000 --mode expanded --expander build/gcc/mervolin-expand

`derive` writes the types with `#[derive(JsonSchema)]`; `expanded` writes the
same types without it and pastes the derive's expansion (from mervolin-expand)
after each one, so that checking both crates tells the macro's own cost.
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
    args = ap.parse_args()

    os.makedirs(os.path.join(args.out, "src"), exist_ok=True)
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
