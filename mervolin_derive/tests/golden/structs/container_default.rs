#[serde(default)]
struct Defaults {
    a: u8,
    #[serde(default = "make_limit")]
    limit: u32,
    #[serde(skip_serializing)]
    hidden: u8,
}
