#[serde(tag = "t", content = "c", deny_unknown_fields)]
enum Adj {
    Unit,
    Named { a: bool },
}
