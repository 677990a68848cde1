#[serde(tag = "t", deny_unknown_fields)]
enum Dup {
    A { x: u8 },
    #[serde(rename = "A")]
    B,
}
