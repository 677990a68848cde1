// The generated crate's fixed part: a seeded value-maker and the two modes of the binary.
//   dump COUNT [INDEX]: one JSON line per type (or for the one type) with its schemas (read and written)
//   and COUNT values written by serde_json
//   schemas: one JSON line per type with its schemas in both contracts and every dialect
//   read: lines `INDEX<TAB>JSON` in, `ok<TAB>JSON` (serde read it and wrote it again) or `err<TAB>MESSAGE` out
#![allow(dead_code, non_camel_case_types, clippy::all)]
use mervolin::JsonSchema;
use serde::{de::DeserializeOwned, Deserialize, Serialize};
use std::collections::{BTreeMap, BTreeSet};
use std::io::{BufRead, Write};

pub const MAXD: u32 = 4;

pub struct Rng(u64);
impl Rng {
    pub fn new(seed: u64) -> Self {
        Rng(seed.wrapping_mul(0x9E37_79B9_7F4A_7C15) ^ 0xD1B5_4A32_D192_ED03)
    }
    pub fn next(&mut self) -> u64 {
        // splitmix64
        self.0 = self.0.wrapping_add(0x9E37_79B9_7F4A_7C15);
        let mut z = self.0;
        z = (z ^ (z >> 30)).wrapping_mul(0xBF58_476D_1CE4_E5B9);
        z = (z ^ (z >> 27)).wrapping_mul(0x94D0_49BB_1331_11EB);
        z ^ (z >> 31)
    }
    pub fn below(&mut self, n: u64) -> u64 {
        self.next() % n
    }
}

/// `skip_serializing_if` for any field: skips about half of the values. A function of the value
/// alone, since serde asks it twice (for the length, then for the field).
pub fn coin<T: Serialize>(v: &T) -> bool {
    let bytes = serde_json::to_vec(v).unwrap_or_default();
    bytes.iter().fold(7u64, |h, b| h.wrapping_mul(31).wrapping_add(*b as u64)) & 1 == 0
}

pub trait Mk {
    fn mk(r: &mut Rng, d: u32) -> Self;
}

macro_rules! mk_int {
    ($($t:ty),*) => {$(
        impl Mk for $t {
            fn mk(r: &mut Rng, _: u32) -> Self {
                match r.below(4) {
                    0 => <$t>::MIN,
                    1 => <$t>::MAX,
                    2 => r.below(10) as $t,
                    _ => r.next() as $t,
                }
            }
        }
    )*};
}
mk_int!(u8, u16, u32, u64, i8, i16, i32, i64);

impl Mk for f64 {
    fn mk(r: &mut Rng, _: u32) -> Self {
        [0.0, -1.5, 1.0, 1e300, -2.5e-8, 12345.0, f64::MAX, f64::MIN_POSITIVE][r.below(8) as usize]
    }
}
impl Mk for f32 {
    fn mk(r: &mut Rng, _: u32) -> Self {
        [0.0, -1.5, 1.0, 3.0e38, -2.5e-8, 0.1, f32::MAX][r.below(7) as usize]
    }
}
impl Mk for bool {
    fn mk(r: &mut Rng, _: u32) -> Self {
        r.below(2) == 0
    }
}
impl Mk for () {
    fn mk(_: &mut Rng, _: u32) -> Self {}
}
impl Mk for char {
    fn mk(r: &mut Rng, _: u32) -> Self {
        ['a', 'Z', '\u{e9}', '"', '\\', '\u{1F600}', '\n', '0'][r.below(8) as usize]
    }
}
impl Mk for String {
    fn mk(r: &mut Rng, _: u32) -> Self {
        ["", "a", "Apple", "tg", "type", "x y", "\u{e9}\u{1F600}", "\"q\"", "null", "12"][r.below(10) as usize].to_string()
    }
}
impl<T: Mk> Mk for Option<T> {
    fn mk(r: &mut Rng, d: u32) -> Self {
        if d >= MAXD || r.below(3) == 0 {
            None
        } else {
            Some(T::mk(r, d + 1))
        }
    }
}
impl<T: Mk> Mk for Box<T> {
    fn mk(r: &mut Rng, d: u32) -> Self {
        Box::new(T::mk(r, d))
    }
}
fn len(r: &mut Rng, d: u32) -> u64 {
    if d >= MAXD {
        0
    } else {
        r.below(4)
    }
}
impl<T: Mk> Mk for Vec<T> {
    fn mk(r: &mut Rng, d: u32) -> Self {
        (0..len(r, d)).map(|_| T::mk(r, d + 1)).collect()
    }
}
impl<T: Mk> Mk for BTreeMap<String, T> {
    fn mk(r: &mut Rng, d: u32) -> Self {
        (0..len(r, d)).map(|_| (String::mk(r, d), T::mk(r, d + 1))).collect()
    }
}
impl Mk for BTreeSet<u8> {
    fn mk(r: &mut Rng, d: u32) -> Self {
        (0..len(r, d)).map(|_| u8::mk(r, d)).collect()
    }
}
impl<T: Mk, const N: usize> Mk for [T; N] {
    fn mk(r: &mut Rng, d: u32) -> Self {
        std::array::from_fn(|_| T::mk(r, d + 1))
    }
}
macro_rules! mk_tuple {
    ($($n:ident),+) => {
        impl<$($n: Mk),+> Mk for ($($n,)+) {
            fn mk(r: &mut Rng, d: u32) -> Self {
                ($($n::mk(r, d + 1),)+)
            }
        }
    };
}
mk_tuple!(A);
mk_tuple!(A, B);
mk_tuple!(A, B, C);

fn dump<T: Mk + Serialize + JsonSchema>(name: &str, seed: u64, count: u64) -> serde_json::Value {
    let schema = serde_json::to_value(mervolin::schema_for!(T)).unwrap();
    let written = mervolin::gen::SchemaSettings::draft07()
        .with(|s| s.contract = mervolin::gen::Contract::Serialize)
        .into_generator()
        .into_root_schema_for::<T>();
    let written = serde_json::to_value(written).unwrap();
    let mut r = Rng::new(seed);
    let values: Vec<serde_json::Value> = (0..count)
        .map(|_| match serde_json::to_string(&T::mk(&mut r, 0)) {
            Ok(s) => serde_json::json!({ "json": s }),
            Err(e) => serde_json::json!({ "err": e.to_string() }),
        })
        .collect();
    serde_json::json!({ "name": name, "schema": schema, "written": written, "values": values })
}

fn schemas<T: JsonSchema>(name: &str) -> serde_json::Value {
    use mervolin::generator::{Contract, SchemaSettings};
    let mut all = serde_json::Map::new();
    for contract in [Contract::Deserialize, Contract::Serialize] {
        for (dialect, settings) in [
            ("draft-07", SchemaSettings::draft07()),
            ("2019-09", SchemaSettings::draft2019_09()),
            ("2020-12", SchemaSettings::draft2020_12()),
            ("OpenAPI 3.0", SchemaSettings::openapi3()),
        ] {
            let root = settings.with(|s| s.contract = contract).into_generator().into_root_schema_for::<T>();
            all.insert(format!("{contract:?} {dialect}"), serde_json::to_value(root).unwrap());
        }
    }
    serde_json::json!({ "name": name, "schemas": all })
}

fn read<T: DeserializeOwned + Serialize>(json: &str) -> Result<String, String> {
    let v: T = serde_json::from_str(json).map_err(|e| e.to_string())?;
    // What serde writes back for the value it read; a value it reads but cannot write counts as read.
    Ok(serde_json::to_string(&v).unwrap_or_default())
}

struct Entry {
    name: &'static str,
    dump: fn(&str, u64, u64) -> serde_json::Value,
    schemas: fn(&str) -> serde_json::Value,
    read: fn(&str) -> Result<String, String>,
}

fn main() {
    let args: Vec<String> = std::env::args().collect();
    let entries = entries();
    let out = std::io::stdout();
    let mut out = std::io::BufWriter::new(out.lock());
    match args.get(1).map(String::as_str) {
        Some("dump") => {
            let count: u64 = args[2].parse().unwrap();
            let only: Option<usize> = args.get(3).map(|a| a.parse().unwrap());
            for (i, e) in entries.iter().enumerate() {
                if only.map_or(false, |o| o != i) {
                    continue;
                }
                let v = (e.dump)(e.name, i as u64 * 7919 + 1, count);
                writeln!(out, "{}", v).unwrap();
            }
        }
        Some("schemas") => {
            for e in &entries {
                writeln!(out, "{}", (e.schemas)(e.name)).unwrap();
            }
        }
        Some("read") => {
            for line in std::io::stdin().lock().lines() {
                let line = line.unwrap();
                let (i, json) = line.split_once('\t').unwrap();
                let e = &entries[i.parse::<usize>().unwrap()];
                match (e.read)(json) {
                    Ok(s) => writeln!(out, "ok\t{s}").unwrap(),
                    Err(m) => writeln!(out, "err\t{}", m.replace('\n', " ")).unwrap(),
                }
                out.flush().unwrap();
            }
        }
        _ => panic!("usage: dump COUNT [INDEX] | schemas | read"),
    }
}
