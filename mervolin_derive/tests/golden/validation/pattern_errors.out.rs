::core::compile_error! {
    "invalid pattern: unclosed character class at offset 0"
}
::core::compile_error! {
    "invalid pattern: invalid group: `(?` is followed by `:`, `=`, `!`, `<=`, `<!` or `<name>` (inline flags such as `(?i)` are not ECMA-262) at offset 0"
}
::core::compile_error! {
    "`extend` cannot set `title`: the attribute `title` writes it"
}
