#[serde(tag = "t")]
enum Names {
    #[serde(alias = "s")]
    S { x: u8 },
    #[serde(other)]
    Rest,
}
