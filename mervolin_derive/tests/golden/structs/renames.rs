#[serde(rename_all = "camelCase")]
struct Names {
    very_tasty: u8,
    #[serde(rename = "x")]
    renamed: u8,
    #[serde(rename(deserialize = "a", serialize = "b"))]
    split: u8,
    r#type: u8,
}
