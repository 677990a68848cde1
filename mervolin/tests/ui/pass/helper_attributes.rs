// The helper attributes are accepted on the type, its variants and its fields.
use mervolin::{JsonSchema, JsonSchema_repr};

#[derive(JsonSchema)]
#[mervolin(title = "Settings")]
#[serde(rename_all = "camelCase")]
#[validate(schema(function = "check"))]
pub struct Settings {
    #[mervolin(description = "how many")]
    #[serde(rename = "n")]
    #[validate(range(min = 1))]
    pub count: u32,
}

#[derive(JsonSchema)]
#[serde(tag = "kind")]
pub enum Shape {
    #[mervolin(title = "A circle")]
    #[serde(rename = "circle")]
    #[validate(custom)]
    Circle {
        #[validate(range(min = 0.0))]
        radius: f64,
    },
}

#[derive(JsonSchema_repr)]
#[repr(u8)]
#[mervolin(description = "levels")]
#[serde(rename = "Level")]
pub enum Level {
    #[mervolin(title = "low")]
    #[serde(rename = "l")]
    Low = 1,
    High = 10,
}

fn main() {
    let _ = (
        <Settings as JsonSchema>::schema_name(),
        <Shape as JsonSchema>::schema_name(),
        <Level as JsonSchema>::schema_name(),
    );
}
