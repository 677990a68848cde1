#[serde(untagged)]
enum Empty {}
