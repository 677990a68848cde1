#[serde(tag = "t", content = "c")]
enum Adj {
    Unit,
    New(u8),
    #[deprecated]
    Pair(u8, String),
    Named { a: bool },
    #[mervolin(with = "u16")]
    WithUnit,
}
