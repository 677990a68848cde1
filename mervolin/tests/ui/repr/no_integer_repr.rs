use mervolin::JsonSchema_repr;

#[derive(JsonSchema_repr)]
#[repr(C)]
enum WithC {
    A,
}

#[derive(JsonSchema_repr)]
#[repr(Rust)]
enum WithRust {
    A,
}

fn main() {}
