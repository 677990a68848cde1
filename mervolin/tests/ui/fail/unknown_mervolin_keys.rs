// Every problem of one definition is reported, in source order.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Point {
    #[mervolin(colour = "red")]
    x: i32,
    #[mervolin(a::b = 1)]
    y: i32,
}

fn main() {}
