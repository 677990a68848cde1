::std::compile_error! {
    "expected type"
}
