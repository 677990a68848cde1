// args: --repr
/// How loud.
#[repr(u8)]
enum Level {
    Low = 1,
    #[serde(rename = "x", skip)]
    High = 10,
}
