#[serde(untagged)]
enum Any {
    Nothing,
    /// A number.
    Number(f64),
    Words(String, String),
    Named { a: bool },
    #[mervolin(with = "u16")]
    WithUnit,
}
