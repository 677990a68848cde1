enum Wrapped {
    #[mervolin(with = "u32")]
    Unit,
    #[mervolin(schema_with = "schemas::custom")]
    Custom(Opaque),
}
