struct Hidden {
    #[serde(skip)]
    a: u8,
    #[serde(skip_serializing, skip_deserializing)]
    b: u8,
}
