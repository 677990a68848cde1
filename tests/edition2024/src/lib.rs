//! Derives in a 2024-edition crate. Generated tokens take the user's edition,
//! in which `gen` is a reserved word; the generated code must still compile.
use mervolin::JsonSchema;
use serde::{Deserialize, Serialize};

#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Settings {
    pub name: String,
    #[serde(default)]
    pub retries: u8,
    #[serde(flatten)]
    pub extra: Extra,
    #[mervolin(schema_with = "any_schema")]
    pub raw: serde_json::Value,
}

#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Extra {
    pub verbose: bool,
}

#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Pair(pub u8, pub String);

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(transparent)]
pub struct Id(pub u64);

fn any_schema(generator: &mut mervolin::generator::SchemaGenerator) -> mervolin::schema::Schema {
    <serde_json::Value as JsonSchema>::json_schema(generator)
}

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn schemas_are_built() {
        let schema = serde_json::to_value(mervolin::schema_for!(Settings)).unwrap();
        assert_eq!(schema["required"], serde_json::json!(["name", "raw", "verbose"]));
        let _ = mervolin::schema_for!(Pair);
        let _ = mervolin::schema_for!(Id);
    }
}
