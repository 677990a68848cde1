//! indexmap: written like the standard maps and sets, in insertion order (which a schema does
//! not constrain).

use crate::JsonSchema;
use std::collections::{BTreeMap, BTreeSet};

forward_impl!((<K, V: JsonSchema, S> JsonSchema for ::indexmap::IndexMap<K, V, S>) => BTreeMap<K, V>);
forward_impl!((<T: JsonSchema, S> JsonSchema for ::indexmap::IndexSet<T, S>) => BTreeSet<T>);
