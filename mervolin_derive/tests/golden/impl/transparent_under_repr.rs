// args: --repr
#[serde(transparent)]
struct Level(u8);
