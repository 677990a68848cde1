enum Payload {
    Text(String),
    Pair(u8, bool),
    Point { x: i32, #[serde(default)] y: i32 },
}
