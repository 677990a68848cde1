use mervolin::JsonSchema_repr;

#[derive(JsonSchema_repr)]
#[repr(C)]
struct NotAnEnum(u8);

fn main() {}
