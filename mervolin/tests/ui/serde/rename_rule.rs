// A `rename_all` value must be one of the eight rule names.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[serde(rename_all = "Title Case")]
pub struct Container {
    a: u8,
}

#[derive(JsonSchema)]
pub enum Variant {
    #[serde(rename_all(serialize = "camelcase", deserialize = "snake-case"))]
    A { a: u8 },
}

fn main() {}
