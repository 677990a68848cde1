#[serde(tag = "t")]
enum Empty {}
