enum Gone {
    #[serde(skip)]
    A(u8),
    #[serde(skip_deserializing)]
    B,
}
