struct S<T: Clone> {
    t: T,
}
