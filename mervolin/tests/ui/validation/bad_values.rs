// Value errors are reported under `validate` too.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Form {
    #[validate(range(min = true))]
    a: u8,
    #[validate(length(max = MAX))]
    b: String,
    #[validate(contains(pattern = 5))]
    c: String,
    #[validate(regex = "1 +")]
    d: String,
}

fn main() {}
