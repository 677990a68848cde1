// A misspelt keyword is named with the one meant, under each attribute; serde's `with`,
// which names a module, gets what the schema needs instead.
use mervolin::JsonSchema;

#[derive(JsonSchema)]
#[serde(rename_al = "camelCase")]
pub struct Typos {
    #[mervolin(descripton = "the name")]
    name: String,
    #[validate(lenght(min = 1))]
    tags: Vec<String>,
    #[validate(custom(function = "check"), nested)]
    checked: u8,
    #[serde(with = "ts_seconds")]
    at: i64,
}

fn main() {}
