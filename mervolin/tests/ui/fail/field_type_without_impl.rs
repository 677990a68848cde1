// A field whose type has no schema is reported at that field's type.
use mervolin::JsonSchema;

pub struct Opaque;

#[derive(JsonSchema)]
pub struct Holder {
    pub name: String,
    pub inner: Opaque,
}

#[derive(JsonSchema)]
pub struct Wrapped(pub Opaque);

fn main() {}
