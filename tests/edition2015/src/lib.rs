//! Derives in a 2015-edition crate, where a path starting with `::` names an item of the crate
//! root: the generated code's absolute paths start at `::std`, which the edition injects there.
#[macro_use]
extern crate serde;
extern crate mervolin;

use mervolin::JsonSchema;

#[derive(Serialize, Deserialize, JsonSchema)]
#[serde(tag = "t")]
pub enum Tagged {
    A {
        #[serde(default)]
        x: u8,
    },
    B,
}

#[derive(Serialize, Deserialize, JsonSchema)]
pub struct Generic<T> {
    #[serde(default, skip_serializing_if = "Option::is_none")]
    pub x: Option<T>,
    #[validate(length(min = 1))]
    pub v: Vec<u8>,
    pub tagged: Tagged,
}

/// The keywords whose values are expressions or JSON in Rust tokens.
#[derive(Serialize, Deserialize, JsonSchema)]
#[mervolin(inline, extend("x-a" = {"b": [1, null]}, "x-c" = 1), examples(null), example = 1)]
pub struct Vocabulary {
    #[mervolin(format = "uuid", read_only, range(exclusive_min = 0), multiple_of = 2)]
    pub a: u8,
}

/// In a module, the runtime is named through a `use` of the crate, as 2015 paths need.
pub mod inner {
    use mervolin;
    use mervolin::JsonSchema;

    #[derive(Serialize, Deserialize, JsonSchema)]
    pub struct Pair(pub u8, pub String);

    #[derive(Serialize, Deserialize, JsonSchema)]
    #[serde(rename = "Named{N}")]
    pub struct Named<const N: usize>(pub u8);
}

#[cfg(test)]
mod tests {
    #[test]
    fn schemas_are_built() {
        let _ = mervolin::schema_for!(::Generic<u8>);
        let _ = mervolin::schema_for!(::inner::Pair);
        let _ = mervolin::schema_for!(::inner::Named<2>);
        let _ = mervolin::schema_for!(::Vocabulary);
    }
}

#[cfg(feature = "error-probe")]
#[derive(JsonSchema)]
#[mervolin(descripton = "misspelt")]
pub struct Misspelt {
    pub x: u8,
}
