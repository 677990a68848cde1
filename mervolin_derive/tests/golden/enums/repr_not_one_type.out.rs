::core::compile_error! {
    "JsonSchema_repr: missing #[repr(...)] attribute"
}
