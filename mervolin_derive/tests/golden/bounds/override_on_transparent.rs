#[mervolin(bound = "T: Trait")]
#[serde(transparent)]
struct S<T>(T);
