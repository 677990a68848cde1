// Attribute arguments that are not in parentheses, and strings that do not parse.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[serde = "rename_all"]
pub struct NotAList {
    a: u8,
}

#[derive(JsonSchema)]
pub struct BadType {
    #[mervolin(with = "Vec<")]
    a: u8,
}

fn main() {}
