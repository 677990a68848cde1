struct Opt {
    #[serde(default, skip_serializing_if = "Vec::is_empty")]
    items: Vec<u8>,
    #[serde(default, serialize_with = "as_text")]
    id: u64,
    #[serde(default, skip_serializing_if = "Option::is_none", with = "M")]
    both: Option<u8>,
}
