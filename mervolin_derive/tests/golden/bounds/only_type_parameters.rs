struct S<'a, T, const N: usize> {
    t: &'a [T; N],
}
