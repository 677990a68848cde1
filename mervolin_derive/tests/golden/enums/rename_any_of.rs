// `B` takes the name of the foldable `A`: the choice is not exclusive.
#[serde(rename_all = "snake_case")]
enum Clash {
    A,
    #[serde(rename = "a")]
    B(u8),
    #[serde(skip_serializing)]
    OnlyRead { value: bool },
    #[serde(skip)]
    Hidden(String),
}
