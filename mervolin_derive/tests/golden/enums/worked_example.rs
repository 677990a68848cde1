enum Shape {
    Empty,
    Circle(f64),
}
