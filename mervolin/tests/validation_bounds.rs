//! Bounds the schema must hold exactly as written: under the lenient
//! `validate(...)` a bound the schema cannot hold (a fractional or negative
//! length, a string that names no constant) is left out rather than changed,
//! and numeric bounds beyond `i32` reach the schema.

mod support;

use mervolin::JsonSchema;
use serde_json::{json, Value};
use support::schema_json;

#[derive(JsonSchema)]
pub struct Lenient {
    #[validate(length(min = 1.9, max = "5"))]
    pub fraction: String,
    #[validate(length(min = 2.0, max = 1e3))]
    pub whole: Vec<u8>,
    #[validate(length(max = -1))]
    pub negative: String,
    #[validate(range(min = -3000000000, max = 0x1_0000_0000))]
    pub wide: i64,
    #[mervolin(range(max = 3000000000))]
    pub wide_strict: u32,
}

fn property(name: &str) -> Value {
    schema_json::<Lenient>()["properties"][name].clone()
}

#[test]
fn bounds_are_exact_or_absent() {
    assert_eq!(property("fraction"), json!({"type": "string"}));
    assert_eq!(property("whole"), json!({"type": "array", "items": {"type": "integer", "format": "uint8", "minimum": 0, "maximum": 255}, "minItems": 2, "maxItems": 1000}));
    assert_eq!(property("negative"), json!({"type": "string"}));
    assert_eq!(property("wide")["minimum"], json!(-3000000000i64));
    assert_eq!(property("wide")["maximum"], json!(4294967296u64));
    assert_eq!(property("wide_strict")["maximum"], json!(3000000000u64));
}
