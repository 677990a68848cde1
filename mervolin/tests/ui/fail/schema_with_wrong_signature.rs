// A schema function of the wrong type is reported at its path.
use mervolin::JsonSchema;

fn not_a_schema(_: u8) -> u8 {
    0
}

#[derive(JsonSchema)]
pub struct Holder {
    #[mervolin(schema_with = "not_a_schema")]
    pub value: u32,
}

fn main() {}
