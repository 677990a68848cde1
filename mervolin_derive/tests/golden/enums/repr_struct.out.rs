::core::compile_error! {
    "oh no!"
}
