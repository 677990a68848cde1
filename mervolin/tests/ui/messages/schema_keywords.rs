// The keywords beyond metadata, each error at the tokens that cause it.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[mervolin(inline = true, extend(x = 1), examples = 3)]
pub struct Forms;

/// The doc comment writes the description.
#[derive(JsonSchema)]
#[mervolin(extend("description" = "again", "x-ok" = 1, "x-ok" = 2))]
pub struct Taken {
    #[mervolin(inline)]
    a: u8,
    #[serde(skip_serializing)]
    #[mervolin(read_only, range(min = 1), extend("minimum" = 0))]
    b: u8,
    #[mervolin(format = "idn-email", email)]
    c: String,
}

#[derive(JsonSchema)]
#[serde(transparent)]
#[mervolin(inline)]
pub struct Wrapper(u8);

// A value that does not serialize is rustc's to report, at the value.
pub struct Opaque;

#[derive(JsonSchema)]
#[mervolin(example = Opaque, extend("x-a" = Opaque))]
pub struct Examples;

fn main() {}
