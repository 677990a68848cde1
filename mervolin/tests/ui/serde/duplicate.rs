// A setting given twice on one node keeps its first value and is reported at
// the second item.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Renamed {
    #[serde(rename = "x", rename = "y")]
    a: u8,
}

#[derive(JsonSchema)]
pub struct Skipped {
    #[serde(skip, skip_serializing)]
    a: u8,
}

#[derive(JsonSchema)]
pub enum WithTwice {
    #[serde(with = "M", serialize_with = "f")]
    A(u8),
}

#[derive(JsonSchema)]
#[mervolin(rename = "a")]
#[mervolin(rename = "b")]
pub struct MervolinTwice;

fn main() {}
