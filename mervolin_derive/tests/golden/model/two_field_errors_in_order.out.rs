::core::compile_error! {
    "unknown mervolin attribute `first`"
}
::core::compile_error! {
    "unknown mervolin attribute `second`"
}
