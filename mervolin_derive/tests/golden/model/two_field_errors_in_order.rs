struct S {
    #[mervolin(first)]
    a: u8,
    #[mervolin(second)]
    b: u8,
}
