::core::compile_error! {
    "JsonSchema_repr: must be a unit variant"
}
