//! smallvec: written like a `Vec`.

use crate::JsonSchema;

forward_impl!((<A: ::smallvec::Array> JsonSchema for ::smallvec::SmallVec<A> where A::Item: JsonSchema) => Vec<A::Item>);
