#[serde(bound = "T: Trait")]
struct S<T> {
    t: T,
}
