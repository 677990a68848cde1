::core::compile_error! {
    "unknown mervolin attribute `on_variant`"
}
::core::compile_error! {
    "unknown mervolin attribute `on_container`"
}
