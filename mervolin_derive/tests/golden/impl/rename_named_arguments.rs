#[serde(rename = "Pair_of_{A}")]
struct Pair<A, B> {
    a: A,
    b: B,
}
