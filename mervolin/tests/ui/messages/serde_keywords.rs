// serde keywords that do not belong on the node they are written on, and malformed values.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[mervolin(flatten)]
pub struct FlattenOnContainer {
    a: u8,
}

#[derive(JsonSchema)]
pub enum TagOnVariant {
    #[mervolin(tag = "t")]
    A { a: u8 },
}

#[derive(JsonSchema)]
pub struct Malformed {
    #[serde(rename(read = "x"))]
    a: u8,
    #[serde(rename = "b"suffix)]
    b: u8,
    // A value keyword without its value, under either attribute.
    #[serde(with)]
    c: u8,
    #[mervolin(rename)]
    d: u8,
}

fn main() {}
