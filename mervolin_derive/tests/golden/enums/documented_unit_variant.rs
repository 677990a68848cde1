enum Light {
    Red,
    /// Proceed.
    Green,
    Amber,
}
