struct Point {
    x: i32,
    #[serde(default)]
    y: Option<String>,
}
