#[serde(rename = "Ren{T}")]
struct S<const N: usize>(u8);
