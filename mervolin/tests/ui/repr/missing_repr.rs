use mervolin::JsonSchema_repr;

#[derive(JsonSchema_repr)]
enum NoRepr {
    A,
    B,
}

fn main() {}
