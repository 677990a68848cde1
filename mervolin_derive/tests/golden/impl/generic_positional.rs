struct Wrapper<T> {
    value: T,
}
