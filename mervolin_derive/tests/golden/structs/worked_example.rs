struct Point {
    x: i32,
    y: Option<String>,
}
