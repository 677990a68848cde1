#[serde(remote = "other::Duration", rename = "Span")]
struct DurationDef {
    secs: u64,
}
