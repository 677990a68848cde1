#[serde(deny_unknown_fields)]
struct Aliased {
    #[serde(alias = "b")]
    a: u8,
    plain: bool,
}
