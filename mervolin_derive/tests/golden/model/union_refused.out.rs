::core::compile_error! {
    "Serde does not support derive for unions"
}
