#[serde(deny_unknown_fields)]
struct Strict {
    a: u8,
}
