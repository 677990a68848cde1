// Patterns are checked against ECMA-262's syntax under either attribute; the
// new bounds refuse what no value satisfies.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Form {
    #[mervolin(regex(pattern = "[a-"))]
    a: String,
    #[validate(regex(pattern = "(?P<year>\\d{4})"))]
    b: String,
    #[mervolin(range(min = 0, exclusive_min = 1))]
    c: f64,
    #[mervolin(range(exclusive_min = 1, exclusive_max = 1))]
    d: f64,
    #[mervolin(multiple_of = 0)]
    e: u32,
    #[mervolin(min_properties = 2, max_properties = 1)]
    f: std::collections::BTreeMap<String, u8>,
}

fn main() {}
