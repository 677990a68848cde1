#[mervolin(bound(deserialize = "T: Trait"))]
struct S<T> {
    t: T,
}
