struct Triple(u8, #[serde(skip_deserializing)] u16, u32);
