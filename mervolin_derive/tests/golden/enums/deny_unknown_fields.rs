// Only the struct variant's own object is closed.
#[serde(deny_unknown_fields)]
enum Strict {
    Unit,
    New(Inner),
    Named { a: u8 },
}
