#[serde(rename_all(serialize = "camelCase", deserialize = "kebab-case"))]
struct Settings {
    max_size: u8,
    #[serde(alias = "old")]
    file_name: String,
}
