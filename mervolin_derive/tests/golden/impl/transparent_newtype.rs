#[serde(transparent)]
struct Meters(f64);
