struct Two(#[mervolin(schema_with = "a")] u8, #[mervolin(schema_with = "b")] u8);
