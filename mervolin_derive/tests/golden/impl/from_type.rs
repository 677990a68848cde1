/// Read as a `Raw`.
#[serde(from = "Raw<T>")]
struct Converted<T> {
    value: T,
}
