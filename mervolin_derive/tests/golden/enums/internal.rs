#[serde(tag = "kind")]
enum Message {
    Ping,
    /// A request.
    Request { id: u32, body: String },
    Wrapped(Inner),
    #[mervolin(with = "Extra")]
    Tagged,
    #[mervolin(schema_with = "schemas::custom")]
    Custom(Opaque),
}
