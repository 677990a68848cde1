#[mervolin(bound = "")]
struct S<T> {
    t: T,
}
