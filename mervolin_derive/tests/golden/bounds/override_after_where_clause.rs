#[mervolin(bound = "T: Trait")]
struct S<T>
where
    T: Default,
{
    t: T,
}
