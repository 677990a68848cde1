use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub union Bits {
    int: u32,
    float: f32,
}

fn main() {}
