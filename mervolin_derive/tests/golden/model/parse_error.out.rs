::core::compile_error! {
    "expected type"
}
