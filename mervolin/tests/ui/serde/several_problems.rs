// Every problem of one definition is reported, in order: the container's
// attributes, each variant before its fields, then the checks over the whole.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[serde(rename_all = "nope", tag = "t", untagged)]
#[serde(transparent)]
pub enum Many {
    #[serde(untagged)]
    A(#[serde(flatten)] u8, u8),
    #[serde(rename = 1)]
    B {
        #[serde(transparent)]
        x: u8,
    },
    C,
}

fn main() {}
