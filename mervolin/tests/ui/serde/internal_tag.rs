// A field named like the internal tag would be written twice.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[serde(tag = "kind")]
pub enum Shape {
    Circle { radius: f64 },
    Square { kind: u8 },
}

#[derive(JsonSchema)]
#[mervolin(tag = "type")]
pub enum Renamed {
    A {
        #[serde(rename = "type")]
        ty: u8,
    },
}

// A skipped field is never written, so it does not conflict.
#[derive(JsonSchema)]
#[serde(tag = "kind")]
pub enum Skipped {
    A {
        #[serde(skip)]
        kind: u8,
    },
}

#[derive(JsonSchema)]
#[serde(tag = "t", content = "t")]
pub enum Adjacent {
    A(u8),
}

fn main() {}
