#[serde(into = "String")]
struct Tag {
    name: String,
}
