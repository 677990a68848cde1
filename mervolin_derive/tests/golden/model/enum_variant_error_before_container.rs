#[mervolin(on_container)]
enum E {
    #[mervolin(on_variant)]
    A,
}
