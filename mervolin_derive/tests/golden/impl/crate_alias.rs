#[mervolin(crate = "other::path")]
struct S {
    a: u8,
}
