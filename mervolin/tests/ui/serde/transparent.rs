// A transparent container is a struct with exactly one field that is read.
use mervolin::JsonSchema;
use std::marker::PhantomData;

#[derive(JsonSchema)]
#[serde(transparent)]
pub enum Enum {
    A(u8),
}

#[derive(JsonSchema)]
#[serde(transparent)]
pub struct Unit;

#[derive(JsonSchema)]
#[serde(transparent)]
pub struct Two {
    a: u8,
    b: u8,
}

#[derive(JsonSchema)]
#[serde(transparent)]
pub struct None_ {
    #[serde(skip)]
    a: u8,
    #[serde(default)]
    b: u8,
    marker: PhantomData<u8>,
}

// One field and a marker is fine.
#[derive(JsonSchema)]
#[serde(transparent)]
pub struct One {
    a: u8,
    marker: PhantomData<u8>,
}

fn main() {}
