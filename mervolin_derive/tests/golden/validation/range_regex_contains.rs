struct Constraints {
    #[validate(range(min = -10, max = 1.5))]
    ratio: f64,
    #[mervolin(range(min = "LOW"))]
    count: u32,
    #[validate(regex = "RE")]
    by_path: String,
    #[validate(regex(path = "patterns::CODE"))]
    by_nested_path: String,
    #[mervolin(regex(pattern = "^a+$"))]
    by_pattern: String,
    #[validate(contains = "C++ (x)")]
    text: String,
    #[mervolin(contains(pattern = "key"))]
    map: std::collections::BTreeMap<String, u8>,
}
