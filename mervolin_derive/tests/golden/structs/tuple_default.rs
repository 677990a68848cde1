#[serde(default)]
struct Pair(u8, bool);
