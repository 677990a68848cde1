// Only fields with names can be flattened into their parent.
use mervolin::JsonSchema;
use std::collections::HashMap;

#[derive(JsonSchema)]
pub struct Tuple(u8, #[serde(flatten)] HashMap<String, u8>);

#[derive(JsonSchema)]
pub struct Newtype(#[serde(flatten)] HashMap<String, u8>);

#[derive(JsonSchema)]
pub enum Variants {
    Tuple(u8, #[serde(flatten)] HashMap<String, u8>),
    Newtype(#[mervolin(flatten)] HashMap<String, u8>),
    Named {
        #[serde(flatten)]
        extra: HashMap<String, u8>,
    },
}

fn main() {}
