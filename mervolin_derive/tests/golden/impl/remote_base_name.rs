#[serde(remote = "other::Duration")]
struct DurationDef {
    secs: u64,
}
