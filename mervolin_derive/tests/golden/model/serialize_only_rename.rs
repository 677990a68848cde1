struct S {
    #[serde(rename(serialize = "a"))]
    field: u8,
}
