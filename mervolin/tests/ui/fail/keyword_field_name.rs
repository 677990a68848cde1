// A keyword used as a field name: the compiler's error is the only one, and
// the derive still implements the trait (no "trait not implemented" after it).
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Command {
    pub match: u8,
    pub r#type: String,
}

#[derive(JsonSchema)]
pub enum Step {
    Run { loop: bool },
}

fn main() {
    let _ = mervolin::schema_for!(Command);
    let _ = mervolin::schema_for!(Step);
}
