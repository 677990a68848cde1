// args: --repr
enum NoRepr {
    A,
}
