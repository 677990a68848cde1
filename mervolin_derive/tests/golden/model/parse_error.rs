struct S {
    x: ,
}
