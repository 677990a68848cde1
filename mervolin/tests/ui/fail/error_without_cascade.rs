// A type whose derive reports an error still has an impl, so that its uses (a field of
// another derived type, `schema_for!`) add no error: the one error is at the attribute.
use mervolin::JsonSchema;
use serde::{Deserialize, Serialize};

#[derive(Serialize, Deserialize, JsonSchema)]
pub struct User {
    #[mervolin(title = 1)]
    name: String,
}

#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Team<T> {
    lead: User,
    members: Vec<Member<T>>,
}

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(rename = "Member{T}")]
#[mervolin(bound = "T: JsonSchema", descripton = "typo")]
pub struct Member<T> {
    value: T,
}

fn main() {
    let _ = mervolin::schema_for!(Team<u8>);
    let _ = mervolin::schema_for!(User);
}
