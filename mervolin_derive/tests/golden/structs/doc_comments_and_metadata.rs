/// # Point
///
/// A point in space.
struct Point {
    /// The horizontal axis.
    #[mervolin(example = "one", example = "two")]
    #[deprecated]
    x: i32,
}
