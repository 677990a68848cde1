struct Arr<T, const N: usize> {
    items: [T; N],
}
