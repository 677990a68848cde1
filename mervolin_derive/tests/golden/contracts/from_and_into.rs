#[serde(try_from = "String", into = "u64")]
struct Id(u64);
