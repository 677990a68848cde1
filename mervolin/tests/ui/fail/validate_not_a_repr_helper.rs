// `validate` is a helper attribute of JsonSchema only.
use mervolin::JsonSchema_repr;

#[derive(JsonSchema_repr)]
#[repr(u8)]
pub enum Level {
    #[validate(range(min = 1))]
    Low = 1,
}

fn main() {}
