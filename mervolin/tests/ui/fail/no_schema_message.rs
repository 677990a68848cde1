// A field type without a schema gets the crate's own message: how to derive one, which feature
// brings the impls of popular crates, and how to give a schema by hand. A function pointer keeps
// rustc from appending its list of every implementing type.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Handler {
    pub name: String,
    pub callback: fn(&str) -> bool,
}

fn main() {}
