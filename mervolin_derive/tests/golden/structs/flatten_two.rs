struct Outer {
    id: u64,
    #[serde(flatten)]
    first: Inner,
    #[serde(flatten)]
    second: Option<Extra>,
    name: String,
}
