// Under `mervolin`, repeated and contradicting validation keywords are errors.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Form {
    #[mervolin(length(min = 1, equal = 3))]
    a: String,
    #[mervolin(email, url)]
    b: String,
    #[mervolin(email, email)]
    c: String,
    #[mervolin(regex = "RE", contains = "x")]
    d: String,
    #[mervolin(inner(email), inner(url))]
    e: Vec<String>,
}

fn main() {}
