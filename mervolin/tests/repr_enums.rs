//! `JsonSchema_repr` on enums as they are written in practice: the integer
//! repr found among every repr item, and 128-bit reprs with exact values.

mod support;

use mervolin::JsonSchema_repr;
use serde_json::{json, Value};
use support::schema_json;

#[derive(JsonSchema_repr)]
#[repr(u8, align(8))]
pub enum Aligned {
    A = 1,
    B,
}

#[derive(JsonSchema_repr)]
#[repr(align(4))]
#[repr(i16)]
pub enum Split {
    Low = -300,
    High = 300,
}

#[derive(JsonSchema_repr)]
#[repr(u8,)]
pub enum Trailing {
    Only,
}

#[derive(JsonSchema_repr)]
#[repr(i128)]
pub enum Wide {
    Min = i64::MIN as i128,
    Zero = 0,
    Max = u64::MAX as i128,
}

#[derive(JsonSchema_repr)]
#[repr(u128)]
pub enum WideUnsigned {
    A = 5,
    Top = u64::MAX as u128,
}

fn values(schema: Value) -> Value {
    assert_eq!(schema["type"], json!("integer"));
    schema["enum"].clone()
}

#[test]
fn the_integer_repr_is_found_among_every_repr_item() {
    assert_eq!(values(schema_json::<Aligned>()), json!([1, 2]));
    assert_eq!(values(schema_json::<Split>()), json!([-300, 300]));
    assert_eq!(values(schema_json::<Trailing>()), json!([0]));
}

#[test]
fn wide_reprs_write_exact_integers() {
    assert_eq!(values(schema_json::<Wide>()), json!([i64::MIN, 0, u64::MAX]));
    assert_eq!(values(schema_json::<WideUnsigned>()), json!([5, u64::MAX]));
}
