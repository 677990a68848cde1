struct Triple(u8, #[serde(skip_serializing)] u16, u32);
