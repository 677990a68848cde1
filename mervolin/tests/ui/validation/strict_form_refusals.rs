// Under `mervolin(...)` a constraint is never dropped or changed without a
// word: each of these is refused at its span.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Form {
    #[mervolin(length(min = "5"), range(min = "5"))]
    a: String,
    #[mervolin(length(min = 1.9))]
    b: String,
    #[mervolin(email = true, url(x), required = false)]
    c: String,
    #[mervolin(email("x"))]
    d: String,
    #[mervolin(range, regex, contains)]
    e: String,
    #[mervolin(range())]
    f: u8,
    #[mervolin(inner(nope))]
    g: Vec<u8>,
    #[mervolin(regex(path = "RE", pattern = "a+"))]
    h: String,
    #[mervolin(length(min = 5, max = 1))]
    i: String,
    #[mervolin(range(min = 10, max = 1))]
    j: u8,
    #[mervolin(range(min = 'c'))]
    k: u8,
}

fn main() {}
