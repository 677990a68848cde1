// A bound named in a string is checked by rustc, at the string.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Form {
    #[validate(length(min = "NOT_DEFINED"))]
    a: String,
}

fn main() {}
