struct Sides {
    #[serde(skip_deserializing)]
    computed: u32,
    #[serde(skip_serializing)]
    secret: String,
}
