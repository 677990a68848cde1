#[serde(tag = "kind")]
enum Event {
    #[serde(skip_serializing)]
    Legacy,
    #[serde(skip_deserializing)]
    Generated { at: u64 },
    #[serde(rename(serialize = "Click", deserialize = "click"), alias = "press")]
    Click { x: i32 },
    #[serde(other)]
    Unknown,
}
