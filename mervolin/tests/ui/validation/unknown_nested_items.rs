// Nested items that the keyword does not know, and a nested list that does not parse.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Form {
    #[mervolin(regex(flags = "i"))]
    a: String,
    #[mervolin(length(at_least = 1))]
    b: String,
    #[mervolin(range(min = 1 max = 2))]
    c: u8,
}

fn main() {}
