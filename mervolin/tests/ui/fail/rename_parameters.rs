// The name of a generic type is built from its parameters: a `{...}` that names none, or an
// unmatched brace, is an error at the rename's string.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[serde(rename = "a{b")]
pub struct Open<T>(T);

#[derive(JsonSchema)]
#[serde(rename = "Ren{T}")]
pub struct Sized<const N: usize>(u8);

#[derive(JsonSchema)]
#[mervolin(rename = "Close}{A}")]
pub struct Closed<A>(A);

fn main() {}
