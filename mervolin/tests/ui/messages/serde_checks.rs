// serde's own checks over a whole definition, as rustc shows them.
use mervolin::JsonSchema;

// A tuple struct is read by position: once a field may be missing, every later one may be too.
#[derive(JsonSchema)]
pub struct Positions(#[serde(default)] u8, u16);

mod remote {
    pub struct Wrapper<T>(pub T);
}

// A remote path names the remote type without its generic arguments.
#[derive(JsonSchema)]
#[serde(remote = "remote::Wrapper<T>")]
pub struct WrapperDef<T>(pub T);

// A with-function writes the whole variant, so it cannot honour the variant's skips.
#[derive(JsonSchema)]
pub enum Skips {
    #[serde(serialize_with = "write_it", skip_serializing)]
    A(u8),
}

fn main() {}
