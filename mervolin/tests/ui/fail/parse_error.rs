// A definition the derive's parser refuses (field default values are not
// stable Rust) is reported at the offending tokens.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Limits {
    pub max: u8 = 5,
}

fn main() {}
