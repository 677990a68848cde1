// A 128-bit discriminant beyond 64 bits cannot be written exactly.
use mervolin::JsonSchema_repr;

#[derive(JsonSchema_repr)]
#[repr(u128)]
enum Huge {
    Small,
    Big = 1 << 70,
}

fn main() {}
