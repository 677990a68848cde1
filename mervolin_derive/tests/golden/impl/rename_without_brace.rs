#[serde(rename = "Fixed")]
struct Holder<T> {
    t: T,
}
