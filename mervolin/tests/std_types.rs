//! The schemas of the standard types against what `serde_json` writes and reads.

mod support;

use serde_json::{json, Value};
use std::borrow::Cow;
use std::cell::{Cell, RefCell};
use std::collections::{BTreeMap, BTreeSet, BinaryHeap, HashMap, HashSet, LinkedList, VecDeque};
use std::ffi::{CString, OsString};
use std::net::{IpAddr, Ipv4Addr, Ipv6Addr, SocketAddr, SocketAddrV4, SocketAddrV6};
use std::num::{NonZeroI32, NonZeroI8, NonZeroU64, NonZeroU8, Wrapping};
use std::ops::{Bound, Range, RangeFrom, RangeInclusive, RangeTo};
use std::path::PathBuf;
use std::rc::Rc;
use std::sync::{Arc, Mutex, RwLock};
use std::time::{Duration, SystemTime};
use support::{schema_json, Batch};

#[test]
fn integers_accept_their_range_and_refuse_what_serde_refuses() {
    let mut b = Batch::new();
    b.of::<u8>("u8").accept_all([0u8, 255]).reject_all([json!(256), json!(-1), json!(1.5), json!("1")]);
    b.of::<i8>("i8").accept_all([i8::MIN, i8::MAX]).reject_all([-129, 128]);
    b.of::<u16>("u16").accept_all([0, u16::MAX]).reject_all([-1, 65536]);
    b.of::<i16>("i16").accept_all([i16::MIN, i16::MAX]).reject_all([-32769, 32768]);
    b.of::<u32>("u32").accept_all([0, u32::MAX]).reject_all([-1i64, 1 << 32]);
    b.of::<i32>("i32").accept_all([i32::MIN, i32::MAX]).reject_all([i32::MIN as i64 - 1, 1 << 31]);
    b.of::<u64>("u64").accept_all([0, u64::MAX]).reject_all([json!(-1), json!(null)]);
    b.of::<i64>("i64").accept_all([i64::MIN, i64::MAX]).reject([0.5]);
    b.of::<usize>("usize").accept(usize::MAX).reject(-1);
    b.of::<isize>("isize").accept_all([isize::MIN, isize::MAX]);
    b.of::<u128>("u128").accept(u64::MAX as u128).reject(-1);
    b.of::<i128>("i128").accept_all([i64::MIN as i128, 0]).reject("0");
    b.of::<NonZeroU8>("NonZeroU8").accept_all([1u8, 255]).reject_all([0, 256]);
    b.of::<NonZeroU64>("NonZeroU64").accept(NonZeroU64::new(7).unwrap()).reject(0);
    b.of::<NonZeroI8>("NonZeroI8").accept_all([-128i8, -1, 1, 127]).reject_all([0, 128, -129]);
    b.of::<NonZeroI32>("NonZeroI32").accept(NonZeroI32::new(-5).unwrap()).reject(0);
    b.of::<Wrapping<u8>>("Wrapping<u8>").accept(Wrapping(3u8)).reject(300);
    b.of::<std::sync::atomic::AtomicU16>("AtomicU16").accept(7).reject(70000);
    b.check();

    for (schema, format) in [
        (schema_json::<u8>(), "uint8"),
        (schema_json::<i16>(), "int16"),
        (schema_json::<i64>(), "int64"),
        (schema_json::<usize>(), "uint"),
        (schema_json::<i128>(), "int128"),
    ] {
        assert_eq!(schema["type"], "integer");
        assert_eq!(schema["format"], format);
    }
    // Integral bounds are JSON integers.
    assert_eq!(schema_json::<u8>()["maximum"], json!(255));
    assert_eq!(schema_json::<i64>()["minimum"], json!(i64::MIN));
}

/// Bounds are the exact integers of each type's range, never a float near them; beyond 64 bits
/// (where no JSON integer of serde_json reaches) the bounds are powers of two, exact as floats:
/// the maximum is then an exclusive bound one above it.
#[test]
fn integer_bounds_are_exact() {
    let two = |n: i32| json!(2f64.powi(n));
    let cases: [(&str, Value, Value, Value, Value); 10] = [
        ("u64", schema_json::<u64>(), json!(0), json!(u64::MAX), Value::Null),
        ("i64", schema_json::<i64>(), json!(i64::MIN), json!(i64::MAX), Value::Null),
        ("usize", schema_json::<usize>(), json!(0), json!(usize::MAX), Value::Null),
        ("isize", schema_json::<isize>(), json!(isize::MIN), json!(isize::MAX), Value::Null),
        ("NonZeroU64", schema_json::<NonZeroU64>(), json!(1), json!(u64::MAX), Value::Null),
        ("NonZeroI64", schema_json::<std::num::NonZeroI64>(), json!(i64::MIN), json!(i64::MAX), Value::Null),
        ("u128", schema_json::<u128>(), json!(0), Value::Null, two(128)),
        ("i128", schema_json::<i128>(), json!(-(2f64.powi(127))), Value::Null, two(127)),
        ("NonZeroU128", schema_json::<std::num::NonZeroU128>(), json!(1), Value::Null, two(128)),
        ("u8", schema_json::<u8>(), json!(0), json!(255), Value::Null),
    ];
    for (label, schema, min, max, above) in cases {
        assert_eq!(schema["minimum"], min, "{label}: {schema}");
        assert_eq!(schema["maximum"], max, "{label}: {schema}");
        assert_eq!(schema["exclusiveMaximum"], above, "{label}: {schema}");
        for bound in [&schema["minimum"], &schema["maximum"]] {
            let integer = bound.is_i64() || bound.is_u64();
            let power_of_two = bound.as_f64().is_some_and(|b| b.abs().log2().fract() == 0.0 && b.abs() > 2f64.powi(64));
            assert!(bound.is_null() || integer || power_of_two, "{label}: {bound} is not exact");
        }
    }
    // Floats stay floats.
    assert_eq!(schema_json::<f64>().get("maximum"), None);
    // OpenAPI 3.0 writes the exclusive bound as a flag next to `maximum`.
    let openapi = support::schema_json_in::<i128>(support::Dialect::OpenApi3);
    assert_eq!((&openapi["maximum"], &openapi["exclusiveMaximum"]), (&two(127), &json!(true)), "{openapi}");

    // One past each bound: serde refuses it, so must the schema. (2^64 reaches the validator as
    // the float 1.8446744073709552e19, which is exactly 2^64; so do 2^127 and 2^128.)
    let mut b = Batch::new();
    b.of::<u64>("u64").accept(u64::MAX).reject_all([json!(u64::MAX as f64), json!(-1)]);
    b.of::<i64>("i64").accept_all([i64::MAX, i64::MIN]).reject_all([json!(i64::MAX as u64 + 1), json!(i64::MIN as f64 * 2.0)]);
    b.of::<NonZeroU64>("NonZeroU64").accept(NonZeroU64::MAX).reject_all([json!(u64::MAX as f64), json!(0)]);
    b.of::<u128>("u128").accept(u128::from(u64::MAX)).reject_all([json!(-1), two(128)]);
    b.of::<i128>("i128").accept(i64::MIN).reject_all([two(127), json!(-(2f64.powi(128)))]);
    b.check();
    assert!(serde_json::from_value::<u64>(json!(u64::MAX as f64)).is_err());
    assert!(serde_json::from_value::<i64>(json!(i64::MAX as u64 + 1)).is_err());
    assert!(serde_json::from_str::<i128>("170141183460469231731687303715884105728").is_err());
    assert!(serde_json::from_str::<i128>("170141183460469231731687303715884105727").is_ok());
    assert!(serde_json::from_str::<u128>("340282366920938463463374607431768211456").is_err());
}

#[test]
fn scalars_and_strings() {
    let mut b = Batch::new();
    b.of::<bool>("bool").accept_all([true, false]).reject_all([json!(0), json!("true")]);
    b.of::<f32>("f32").accept_all([1.5f32, -0.0]).reject_all([json!("1"), json!(null)]);
    b.of::<f64>("f64").accept_all([f64::MAX, 3.0]).reject(json!([1.0]));
    b.of::<char>("char").accept_all(['a', 'é', '😀']).reject_all([json!("ab"), json!(""), json!(97)]);
    b.of::<String>("String").accept("text".to_owned()).reject_all([json!(1), json!(null), json!(["a"])]);
    b.of::<str>("str").accept("").reject(false);
    b.of::<Cow<str>>("Cow<str>").accept(Cow::Borrowed("x")).reject(1);
    b.of::<Box<str>>("Box<str>").accept("x").reject(1);
    b.of::<()>("()").accept(()).reject_all([json!(0), json!({})]);
    b.of::<std::marker::PhantomData<String>>("PhantomData").accept(std::marker::PhantomData::<String>).reject("");
    b.of::<serde_json::Value>("Value").accept_all([json!(null), json!({"a": [1]})]);
    b.of::<serde_json::Number>("Number").accept(serde_json::Number::from(5)).reject("5");
    b.of::<PathBuf>("PathBuf").accept(PathBuf::from("/tmp/x")).reject(1);
    b.of::<std::path::Path>("Path").accept("a/b");
    b.of::<Ipv4Addr>("Ipv4Addr").accept(Ipv4Addr::LOCALHOST).reject_all(["::1", "300.1.1.1"]);
    b.of::<Ipv6Addr>("Ipv6Addr").accept(Ipv6Addr::LOCALHOST).reject("127.0.0.1");
    b.of::<IpAddr>("IpAddr").accept_all([IpAddr::V4(Ipv4Addr::LOCALHOST), IpAddr::V6(Ipv6Addr::LOCALHOST)]).reject(1);
    b.of::<SocketAddr>("SocketAddr").accept("127.0.0.1:80".parse::<SocketAddr>().unwrap()).reject(80);
    b.of::<SocketAddrV4>("SocketAddrV4").accept("10.0.0.1:8".parse::<SocketAddrV4>().unwrap());
    b.of::<SocketAddrV6>("SocketAddrV6").accept("[::1]:8".parse::<SocketAddrV6>().unwrap());
    b.of::<OsString>("OsString").accept(OsString::from("hé")).reject_all([json!("x"), json!({"Unix": [256]})]);
    b.of::<CString>("CString").accept(CString::new("abc").unwrap()).reject_all([json!([97, 0]), json!("abc")]);
    b.check();
}

#[test]
fn wrappers_are_written_as_their_content() {
    let mut b = Batch::new();
    b.of::<Box<u8>>("Box").accept(Box::new(1u8)).reject(256);
    b.of::<Rc<u8>>("Rc").accept(1).reject(-1);
    b.of::<Arc<String>>("Arc").accept("x").reject(1);
    b.of::<&'static u8>("&T").accept(1).reject(256);
    b.of::<Cell<u8>>("Cell").accept(Cell::new(1u8)).reject(256);
    b.of::<RefCell<Vec<u8>>>("RefCell").accept(RefCell::new(vec![1u8])).reject(1);
    b.of::<Mutex<bool>>("Mutex").accept(true).reject(1);
    b.of::<RwLock<bool>>("RwLock").accept(true).reject(1);
    b.of::<std::cmp::Reverse<u8>>("Reverse").accept(std::cmp::Reverse(1u8)).reject(256);
    b.of::<Option<u8>>("Option<u8>").accept_all([Some(3u8), None]).reject_all([json!(256), json!("")]);
    b.of::<Option<String>>("Option<String>").accept_all([Some("a"), None]).reject(1);
    b.of::<Option<Option<bool>>>("Option<Option>").accept_all([Some(Some(true)), Some(None), None]);
    b.of::<Option<char>>("Option<char>").accept(None::<char>).reject("ab");
    b.of::<Option<serde_json::Value>>("Option<Value>").accept(json!({"x": 1}));
    b.of::<Option<Duration>>("Option<Duration>").accept_all([Some(Duration::from_secs(1)), None]).reject(json!({"secs": 1}));
    b.check();
}

#[test]
fn sequences_sets_arrays_and_tuples() {
    let mut b = Batch::new();
    b.of::<Vec<u8>>("Vec<u8>").accept(vec![0u8, 255]).accept(Vec::<u8>::new()).reject_all([json!([256]), json!({}), json!("ab")]);
    b.of::<[u16]>("[u16]").accept([1u16, 2]).reject(json!([-1]));
    b.of::<VecDeque<bool>>("VecDeque").accept(VecDeque::from([true])).reject(json!([1]));
    b.of::<LinkedList<String>>("LinkedList").accept(LinkedList::from(["a".to_owned()])).reject(json!([null]));
    b.of::<BinaryHeap<i8>>("BinaryHeap").accept(BinaryHeap::from([1i8, -3])).reject(json!([200]));
    b.of::<BTreeSet<u8>>("BTreeSet").accept(BTreeSet::from([1u8, 2])).reject_all([json!([1, 1]), json!([256])]);
    b.of::<HashSet<String>>("HashSet").accept(HashSet::from(["a".to_owned(), "b".to_owned()])).reject(json!(["a", "a"]));
    b.of::<[u8; 2]>("[u8; 2]").accept([1u8, 2]).reject_all([json!([1, 2, 3]), json!([1]), json!([1, 256])]);
    b.of::<[String; 0]>("[String; 0]").accept(<[String; 0]>::default()).reject(json!(["a"]));
    b.of::<(u8,)>("(u8,)").accept((1u8,)).reject_all([json!([1, 2]), json!(1)]);
    b.of::<(u8, String, bool)>("(u8, String, bool)").accept((1u8, "a", true)).reject_all([json!([1, "a"]), json!([1, "a", true, 0]), json!(["a", 1, true])]);
    b.of::<(u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, u8, String)>("16-tuple")
        .accept((0u8, 1u8, 2u8, 3u8, 4u8, 5u8, 6u8, 7u8, 8u8, 9u8, 10u8, 11u8, 12u8, 13u8, 14u8, "x"))
        .reject(json!([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15]));
    b.check();
}

#[test]
fn maps_are_objects_of_their_values() {
    let mut b = Batch::new();
    b.of::<BTreeMap<String, u8>>("BTreeMap<String, u8>").accept(BTreeMap::from([("a".to_owned(), 1u8)])).reject_all([json!({"a": 256}), json!([])]);
    // Integer keys become strings in JSON.
    b.of::<HashMap<u32, bool>>("HashMap<u32, bool>").accept(HashMap::from([(7u32, true)])).reject(json!({"7": 1}));
    b.of::<serde_json::Map<String, serde_json::Value>>("Map").accept(json!({"a": [null]})).reject(json!([1]));
    b.of::<HashMap<String, Vec<Option<u8>>>>("nested").accept(HashMap::from([("k", vec![Some(1u8), None])])).reject(json!({"k": [1, "x"]}));
    b.check();
}

#[test]
fn serde_structs_and_enums_of_std() {
    let mut b = Batch::new();
    b.of::<Duration>("Duration").accept(Duration::new(5, 7)).reject_all([json!({"secs": 1}), json!({"secs": -1, "nanos": 0}), json!({"secs": 1, "nanos": 0, "x": 0})]);
    b.of::<SystemTime>("SystemTime").accept(SystemTime::now()).reject(json!({"secs_since_epoch": 1}));
    b.of::<Range<u8>>("Range").accept(1u8..4).reject_all([json!({"start": 1}), json!([1, 4])]);
    b.of::<RangeInclusive<i32>>("RangeInclusive").accept(-1..=4).reject(json!({"start": 1, "end": "x"}));
    b.of::<RangeFrom<u8>>("RangeFrom").accept(3u8..).reject(json!({"end": 1}));
    b.of::<RangeTo<u8>>("RangeTo").accept(..3u8).reject(json!({"start": 1}));
    b.of::<Bound<u8>>("Bound").accept_all([Bound::Included(1u8), Bound::Excluded(2), Bound::Unbounded]).reject_all([json!("Included"), json!({"Included": 256}), json!({"Unbounded": null})]);
    b.of::<Result<u8, String>>("Result").accept_all([Ok(1u8), Err("e".to_owned())]).reject_all([json!({"Ok": "x"}), json!({"Ok": 1, "Err": "e"}), json!(1)]);
    b.check();
}

/// serde refuses unknown fields of its own structs, which is why their schemas are closed.
#[test]
fn closed_std_objects_match_serde() {
    assert!(serde_json::from_value::<Duration>(json!({"secs": 1, "nanos": 0, "x": 0})).is_err());
    assert!(serde_json::from_value::<SystemTime>(json!({"secs_since_epoch": 1, "nanos_since_epoch": 0, "x": 0})).is_err());
    assert!(serde_json::from_value::<Range<u8>>(json!({"start": 1, "end": 2, "x": 0})).is_err());
    assert!(serde_json::from_value::<RangeFrom<u8>>(json!({"start": 1, "x": 0})).is_err());
    assert!(serde_json::from_value::<Result<u8, u8>>(json!({"Ok": 1, "Err": 2})).is_err());
    // And serde accepts what the schemas call valid: the values above read back.
    assert_eq!(serde_json::from_value::<Duration>(json!({"secs": 5, "nanos": 7})).unwrap(), Duration::new(5, 7));
    assert_eq!(serde_json::from_value::<Bound<u8>>(json!("Unbounded")).unwrap(), Bound::Unbounded);
}

#[test]
fn names_and_ids_of_generic_std_types() {
    use mervolin::JsonSchema;
    assert_eq!(<Vec<Option<u8>>>::schema_name(), "Array_of_Nullable_uint8");
    assert_eq!(<[bool; 3]>::schema_name(), "Array_size_3_of_Boolean");
    assert_eq!(<(u8, String)>::schema_name(), "Tuple_of_uint8_and_String");
    assert_eq!(<HashMap<String, f64>>::schema_name(), "Map_of_double");
    assert_eq!(<Result<u8, String>>::schema_name(), "Result_of_uint8_or_String");
    // Ids tell apart what names may not.
    assert_ne!(<Vec<u8>>::schema_id(), <BTreeSet<u8>>::schema_id());
    assert_ne!(<(u8, u8)>::schema_id(), <[u8; 2]>::schema_id());
    assert_eq!(<Box<Vec<u8>>>::schema_id(), <Vec<u8>>::schema_id());
    assert!(<Option<u8>>::_mervolin_private_is_option());
    assert!(<Box<Option<u8>>>::_mervolin_private_is_option());
    assert!(!<Vec<Option<u8>>>::_mervolin_private_is_option());
}
