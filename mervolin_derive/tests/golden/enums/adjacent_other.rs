#[serde(tag = "t", content = "c")]
enum Names {
    #[serde(alias = "n")]
    N(Option<u8>),
    #[serde(other)]
    Rest,
}
