#[serde(default = "Defaults::new")]
struct Defaults {
    a: u8,
}
