#[mervolin(crate = "other::path")]
#[serde(transparent)]
struct Id {
    #[mervolin(schema_with = "schemas::id")]
    raw: u64,
}
