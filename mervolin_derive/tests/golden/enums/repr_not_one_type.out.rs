::core::compile_error! {
    "JsonSchema_repr is for field-less enums with an integer #[repr]; derive JsonSchema for a struct"
}
