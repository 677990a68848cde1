// args: --repr
#[repr(u8)]
enum Mixed {
    A,
    /// Reported here, once.
    B(u8),
    C { x: u8 },
}
