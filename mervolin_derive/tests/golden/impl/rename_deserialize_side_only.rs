#[serde(rename(deserialize = "Y"))]
struct X<T> {
    t: T,
}
