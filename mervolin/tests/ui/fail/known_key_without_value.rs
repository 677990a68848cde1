// A known key written without its `= "..."` says so, rather than calling
// the key unknown.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[mervolin(title)]
pub struct Titled {
    #[mervolin(title("x"), description)]
    a: u8,
    #[mervolin(with)]
    b: u8,
}

fn main() {}
