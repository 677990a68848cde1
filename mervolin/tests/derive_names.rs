//! Schema names and identifiers of derived types, as they come out of real rustc.
use mervolin::JsonSchema;

fn name<T: JsonSchema + ?Sized>() -> String {
    T::schema_name()
}

fn id<T: JsonSchema + ?Sized>() -> String {
    T::schema_id().into_owned()
}

#[derive(JsonSchema)]
pub struct Point {
    pub x: i32,
}

#[derive(JsonSchema)]
pub struct View<'a> {
    pub text: &'a str,
}

#[derive(JsonSchema)]
pub struct Wrapper<T> {
    pub value: T,
}

#[derive(JsonSchema)]
pub struct Arr<T, const N: usize> {
    pub items: [T; N],
}

#[derive(JsonSchema)]
#[serde(rename = "Pair_of_{A}")]
pub struct Pair<A, B> {
    pub a: A,
    pub b: B,
}

#[derive(JsonSchema)]
#[serde(rename = "Sized_{N}")]
pub struct Fixed<const N: usize> {
    pub bytes: [u8; N],
}

#[derive(JsonSchema)]
#[serde(rename = "Shared")]
pub struct Holder<T> {
    pub t: T,
}

#[derive(JsonSchema)]
#[serde(rename(deserialize = "Incoming"))]
pub struct Message<T> {
    pub body: T,
}

pub mod other {
    pub struct Duration;
    pub use ::mervolin as path;
}

#[derive(JsonSchema)]
#[serde(remote = "other::Duration")]
pub struct DurationDef {
    pub secs: u64,
}

#[derive(JsonSchema)]
#[serde(remote = "other::Duration", rename = "Span")]
pub struct RenamedDurationDef {
    pub secs: u64,
}

#[derive(JsonSchema)]
#[mervolin(crate = "other::path")]
pub struct Aliased {
    pub a: u8,
}

#[derive(JsonSchema)]
#[serde(transparent)]
pub struct Meters(pub f64);

const MODULE: &str = module_path!();

#[test]
fn plain_and_lifetime_only_types_have_a_fixed_name() {
    assert_eq!(name::<Point>(), "Point");
    assert_eq!(id::<Point>(), format!("{MODULE}::Point"));
    assert_eq!(name::<View<'static>>(), "View");
    assert_eq!(id::<View<'static>>(), format!("{MODULE}::View"));
}

#[test]
fn generic_types_are_named_after_their_arguments() {
    assert_eq!(name::<Wrapper<u8>>(), format!("Wrapper_for_{}", name::<u8>()));
    assert_eq!(id::<Wrapper<u8>>(), format!("{MODULE}::Wrapper_for_{}", id::<u8>()));
    assert_eq!(name::<Arr<u8, 4>>(), format!("Arr_for_{}_and_4", name::<u8>()));
    assert_eq!(id::<Arr<u8, 4>>(), format!("{MODULE}::Arr_for_{}_and_4", id::<u8>()));
}

#[test]
fn renames_with_braces_name_only_the_parameters_they_mention() {
    assert_eq!(name::<Pair<u8, String>>(), format!("Pair_of_{}", name::<u8>()));
    assert_eq!(name::<Fixed<16>>(), "Sized_16");
    // The identifiers still tell the instantiations apart.
    assert_ne!(id::<Pair<u8, String>>(), id::<Pair<u8, bool>>());
    assert!(id::<Pair<u8, String>>().starts_with(&format!("{MODULE}::Pair<{}", id::<u8>())));
    assert_ne!(id::<Fixed<16>>(), id::<Fixed<32>>());
}

#[test]
fn renames_without_braces_name_all_instantiations_alike() {
    assert_eq!(name::<Holder<u8>>(), "Shared");
    assert_eq!(name::<Holder<String>>(), "Shared");
    // Different types all the same: the generator gives each its own definition.
    assert_ne!(id::<Holder<u8>>(), id::<Holder<String>>());
    assert!(id::<Holder<u8>>().starts_with(&format!("{MODULE}::Holder<")));
}

#[test]
fn a_deserialize_only_rename_is_not_a_rename_flag() {
    assert_eq!(name::<Message<u8>>(), format!("Incoming_for_{}", name::<u8>()));
}

#[test]
fn remote_types_take_the_remote_name_unless_renamed() {
    assert_eq!(name::<DurationDef>(), "Duration");
    assert_eq!(name::<RenamedDurationDef>(), "Span");
}

#[test]
fn crate_alias_and_transparent_types() {
    assert_eq!(name::<Aliased>(), "Aliased");
    assert_eq!(name::<Meters>(), name::<f64>());
    assert_eq!(id::<Meters>(), id::<f64>());
    assert_eq!(<Meters as JsonSchema>::is_referenceable(), <f64 as JsonSchema>::is_referenceable());
}
