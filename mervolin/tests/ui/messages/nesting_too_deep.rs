// Deeper input than the derive takes is a compile error at the place where
// the limit is crossed, never a crash inside the compiler.
#![allow(unused_parens)]
use mervolin::JsonSchema;

#[derive(JsonSchema)]
pub struct Deep {
    pub a: ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((u8)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))),
}

fn main() {}
