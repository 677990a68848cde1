// Two names alike stay twice in the enumeration; no choice is needed.
enum Unit {
    A,
    #[serde(rename = "A")]
    B,
    C,
}
