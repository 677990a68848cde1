use mervolin::JsonSchema_repr;

// Only the first variant with fields is reported.
#[derive(JsonSchema_repr)]
#[repr(u8)]
enum Mixed {
    A,
    /// Documented.
    B(u8),
    C { x: u8 },
}

fn main() {}
