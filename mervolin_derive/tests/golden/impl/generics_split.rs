struct S<'a, T: Clone = u8, const N: usize = 3> where T: Default {
    a: &'a [T; N],
}
