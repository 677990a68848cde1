struct Props {
    #[mervolin(schema_with = "custom")]
    a: u8,
    #[mervolin(schema_with = "custom")]
    b: u8,
}
