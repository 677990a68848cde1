#[serde(deny_unknown_fields)]
struct Mid {
    id: u8,
    #[serde(flatten)]
    leaf: Leaf,
}
