#[serde(deny_unknown_fields)]
struct Outer {
    #[serde(default)]
    id: u8,
    #[serde(flatten)]
    rest: std::collections::BTreeMap<String, u8>,
}
