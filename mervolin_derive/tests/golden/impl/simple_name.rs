struct Point {
    x: i32,
}
