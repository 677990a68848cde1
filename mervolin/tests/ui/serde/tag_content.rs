// How `tag`, `content` and `untagged` combine, and where each may stand.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[serde(content = "c")]
pub enum ContentAlone {
    A,
}

#[derive(JsonSchema)]
#[serde(untagged, content = "c")]
pub enum UntaggedContent {
    A,
}

#[derive(JsonSchema)]
#[serde(tag = "t")]
#[mervolin(untagged)]
pub enum UntaggedTag {
    A,
}

#[derive(JsonSchema)]
#[serde(untagged, tag = "t", content = "c")]
pub enum UntaggedTagContent {
    A,
}

#[derive(JsonSchema)]
#[serde(tag = "t")]
pub enum TupleVariant {
    A(u8),
    B(u8, u8),
    C(u8, u8, u8),
}

#[derive(JsonSchema)]
#[serde(untagged)]
pub struct UntaggedStruct {
    a: u8,
}

#[derive(JsonSchema)]
#[serde(tag = "t")]
pub struct TagTuple(u8);

#[derive(JsonSchema)]
#[serde(content = "c")]
pub struct ContentStruct {
    a: u8,
}

fn main() {}
