//! The schemas of the popular crates' types (each behind the crate's feature) against what
//! `serde_json` writes and reads: serde's output for a few values validates, and shapes that
//! serde refuses are refused. Run with `--features` naming the crates; the time and decimal
//! cases also hold with `time/serde-human-readable` and `rust_decimal/serde-float`.
//!
//! Refused shapes are refused by type, length or pattern, and by `format` only for `date`,
//! which the validator checks on every machine (its `date-time`, `uri` and `uuid` checks
//! depend on optional python packages).

mod support;

#[allow(unused_imports)]
use serde_json::{json, Value};
#[allow(unused_imports)]
use support::{oracle::Table, schema_json, Batch};

/// Shapes that no string, number or list type of this file reads.
#[allow(dead_code)]
fn not_scalars() -> Vec<Value> {
    vec![json!({}), json!(true), json!(null)]
}

#[allow(dead_code)]
fn with(mut shapes: Vec<Value>, more: impl IntoIterator<Item = Value>) -> Vec<Value> {
    shapes.extend(more);
    shapes
}

#[cfg(feature = "chrono")]
#[test]
fn chrono_types() {
    use chrono::{DateTime, Duration, FixedOffset, Month, NaiveDate, NaiveDateTime, NaiveTime, TimeZone, Utc, Weekday};
    let utc = Utc.with_ymd_and_hms(2024, 2, 29, 23, 59, 58).unwrap() + Duration::nanoseconds(1_500);
    let east = FixedOffset::east_opt(5 * 3600 + 1800).unwrap();
    let mut t = Table::new();
    t.case(vec![utc, DateTime::<Utc>::UNIX_EPOCH], vec![], with(not_scalars(), [json!(0), json!([2024, 2, 29])]));
    t.case(vec![utc.with_timezone(&east)], vec![], with(not_scalars(), [json!(0)]));
    t.case(vec![utc.date_naive(), NaiveDate::MIN.max(NaiveDate::from_ymd_opt(1, 1, 1).unwrap())], vec![], with(not_scalars(), [json!(20240229), json!([2024, 2, 29])]));
    t.case(vec![utc.naive_utc()], vec![], with(not_scalars(), [json!(0)]));
    t.case(vec![utc.time(), NaiveTime::from_hms_milli_opt(23, 59, 59, 1_500).unwrap()], vec![], with(not_scalars(), [json!(0)]));
    t.case(vec![Duration::seconds(-5), Duration::milliseconds(1_500)], vec![], vec![json!(5), json!("PT5S"), json!([1]), json!([1, 2, 3])]);
    t.case(vec![Weekday::Mon, Weekday::Sun], vec![], vec![json!("Funday"), json!(0)]);
    t.case(vec![Month::January, Month::December], vec![], vec![json!("Smarch"), json!(1)]);
    t.check();

    let mut b = Batch::new();
    // Naive values lack the offset of an RFC 3339 `date-time`; the schemas say no format.
    b.of::<NaiveDateTime>("NaiveDateTime").accept(utc.naive_utc());
    b.check();
    assert_eq!(schema_json::<DateTime<Utc>>()["format"], "date-time");
    assert_eq!(schema_json::<NaiveDate>()["format"], "date");
    assert_eq!(schema_json::<NaiveTime>().get("format"), None);
}

#[cfg(feature = "time")]
#[test]
fn time_types() {
    use time::{Date, Duration, Month, OffsetDateTime, PrimitiveDateTime, Time, UtcOffset, Weekday};
    let date = Date::from_calendar_date(2024, Month::February, 29).unwrap();
    let time = Time::from_hms_nano(23, 59, 58, 1_500).unwrap();
    let offset = UtcOffset::from_hms(5, 30, 0).unwrap();
    let at = PrimitiveDateTime::new(date, time);
    // Whether time was built with `serde-human-readable`: the schemas follow.
    let readable = serde_json::to_value(date).unwrap().is_string();
    let wrong = |readable_wrong: Value| with(not_scalars(), if readable { vec![readable_wrong] } else { vec![json!("x"), json!([])] });
    let mut t = Table::new();
    // Years outside 0000..=9999 have no RFC 3339 `date`: the extreme dates only in numbers.
    let dates = if readable { vec![date] } else { vec![date, Date::MIN, Date::MAX] };
    // Built with `serde-human-readable`, time reads the tuples too.
    let also = |tuple: Value| if readable { vec![tuple] } else { vec![] };
    t.case(dates, also(json!([2024, 60])), wrong(json!("2024-02-30")));
    t.case(vec![time, Time::MIDNIGHT], also(json!([23, 59, 58, 1500])), wrong(json!(0)));
    t.case(vec![at], vec![], wrong(json!(0)));
    t.case(vec![at.assume_offset(offset), OffsetDateTime::UNIX_EPOCH], vec![], wrong(json!(0)));
    t.case(vec![offset, UtcOffset::UTC], vec![], wrong(json!(0)));
    t.case(vec![Duration::seconds_f64(-1.5), Duration::ZERO, Duration::MAX], vec![], wrong(json!(1)));
    t.case(vec![Weekday::Monday, Weekday::Sunday], also(json!(1)), vec![json!(if readable { json!("Mon") } else { json!(8) })]);
    t.case(vec![Month::January, Month::December], vec![], vec![json!(if readable { json!("Jan") } else { json!(13) })]);
    t.check();
    if readable {
        assert_eq!(support::written_schema_json::<Date>()["format"], "date");
        assert_eq!(schema_json::<Date>()["anyOf"][0]["format"], "date");
    } else {
        assert_eq!(schema_json::<Date>()["type"], "array");
    }
}

#[cfg(feature = "jiff")]
#[test]
fn jiff_types() {
    use jiff::civil::{date, time, DateTime, ISOWeekDate, Weekday};
    use jiff::{SignedDuration, Span, Timestamp, ToSpan};
    let ts: Timestamp = "2024-02-29T23:59:58.0000015Z".parse().unwrap();
    let zoned = ts.to_zoned_datetime(jiff::tz::TimeZone::fixed(jiff::tz::offset(-5)));
    let mut t = Table::new();
    t.case(vec![ts, Timestamp::UNIX_EPOCH], vec![], with(not_scalars(), [json!(0), json!([2024, 2, 29])]));
    t.case(vec![zoned], vec![], with(not_scalars(), [json!(0)]));
    t.case(vec![date(2024, 2, 29), date(1, 1, 1)], vec![], with(not_scalars(), [json!(20240229), json!("2024-02-30")]));
    t.case(vec![time(23, 59, 58, 1_500)], vec![], with(not_scalars(), [json!(0)]));
    t.case(vec![DateTime::new(2024, 2, 29, 23, 59, 58, 0).unwrap()], vec![], with(not_scalars(), [json!(0)]));
    t.case(vec![ISOWeekDate::new(2024, 9, Weekday::Thursday).unwrap()], vec![], with(not_scalars(), [json!(0)]));
    t.case(vec![2.hours().minutes(3), Span::new().days(-1)], vec![], with(not_scalars(), [json!(60)]));
    t.case(vec![SignedDuration::from_millis(-1_500), SignedDuration::ZERO], vec![], with(not_scalars(), [json!(1)]));
    t.check();
    assert_eq!(schema_json::<Timestamp>()["format"], "date-time");
    assert_eq!(schema_json::<jiff::civil::Date>()["format"], "date");
}

#[cfg(feature = "uuid")]
#[test]
fn uuid_type() {
    let mut t = Table::new();
    let id = uuid::Uuid::from_u128(0x67e5_5044_10b1_426f_9247_bb68_0e5f_e0c8);
    t.case(vec![id, uuid::Uuid::nil(), uuid::Uuid::max()], vec![], with(not_scalars(), [json!(5), json!([1, 2])]));
    t.check();
    assert_eq!(schema_json::<uuid::Uuid>()["format"], "uuid");
}

#[cfg(feature = "url")]
#[test]
fn url_type() {
    let mut t = Table::new();
    let urls = ["https://example.com/a?b=c#d", "mailto:someone@example.com", "file:///tmp/x"];
    t.case(urls.map(|u| url::Url::parse(u).unwrap()).to_vec(), vec![], with(not_scalars(), [json!(5), json!(["https://example.com"])]));
    t.check();
    assert_eq!(schema_json::<url::Url>()["format"], "uri");
}

#[cfg(feature = "indexmap")]
#[test]
fn indexmap_types() {
    use indexmap::{IndexMap, IndexSet};
    let map: IndexMap<String, u8> = [("z".to_owned(), 1), ("a".to_owned(), 2)].into_iter().collect();
    // serde_json writes the entries in insertion order; the schema holds for any order.
    assert_eq!(serde_json::to_string(&map).unwrap(), r#"{"z":1,"a":2}"#);
    let mut t = Table::new();
    t.case(vec![map, IndexMap::new()], vec![], vec![json!({"a": 256}), json!([["a", 1]]), json!("a")]);
    t.case(vec![IndexSet::<u8>::from_iter([3, 1, 2])], vec![], vec![json!([256]), json!({"1": 1})]);
    t.check();
    // serde drops repeated items silently; the schema, like that of the standard sets, says
    // a set's items are unique.
    let mut b = Batch::new();
    b.of::<IndexSet<u8>>("IndexSet").reject(json!([1, 1]));
    b.of::<IndexMap<u32, bool>>("IndexMap<u32, bool>").accept(IndexMap::from([(7u32, true)])).reject(json!({"7": 1}));
    b.check();
}

#[cfg(feature = "smallvec")]
#[test]
fn smallvec_type() {
    use smallvec::SmallVec;
    let mut t = Table::new();
    let spilled: SmallVec<[u8; 2]> = SmallVec::from_vec(vec![1, 2, 3, 4]);
    t.case(vec![spilled, SmallVec::new()], vec![], vec![json!([256]), json!({}), json!("ab")]);
    t.check();
    assert_eq!(schema_json::<SmallVec<[u8; 2]>>(), schema_json::<Vec<u8>>());
}

#[cfg(feature = "arrayvec")]
#[test]
fn arrayvec_types() {
    use arrayvec::{ArrayString, ArrayVec};
    let mut t = Table::new();
    t.case(vec![ArrayVec::from([1u8, 2, 3]), ArrayVec::new()], vec![], vec![json!([1, 2, 3, 4]), json!([256]), json!("abc")]);
    t.case(vec![ArrayString::<4>::from("abcd").unwrap(), ArrayString::from("é").unwrap()], vec![], vec![json!("abcde"), json!(1), json!(["a"])]);
    t.check();
    assert_eq!(schema_json::<ArrayVec<u8, 3>>()["maxItems"], 3);
}

#[cfg(feature = "either")]
#[test]
fn either_type() {
    use either::Either;
    let mut t = Table::new();
    t.case(
        vec![Either::<u8, String>::Left(1), Either::Right("r".to_owned())],
        vec![],
        vec![json!({"Left": "x"}), json!({"Right": 1}), json!({"Left": 1, "Right": "r"}), json!("Left"), json!(1)],
    );
    t.check();
}

#[cfg(feature = "bytes")]
#[test]
fn bytes_types() {
    use bytes::{Bytes, BytesMut};
    let mut t = Table::new();
    // serde also reads a string, as its UTF-8 bytes.
    t.case(vec![Bytes::from_static(b"\x00\xffab"), Bytes::new()], vec![json!("ab"), json!("")], vec![json!([256]), json!([-1]), json!({}), json!(1)]);
    t.case(vec![BytesMut::from(&b"ab"[..])], vec![], vec![json!([1.5]), json!(null)]);
    t.check();
}

#[cfg(feature = "rust_decimal")]
#[test]
fn rust_decimal_type() {
    use rust_decimal::Decimal;
    // A string by default; a number with `serde-float` and the like.
    let as_string = serde_json::to_value(Decimal::ONE).unwrap().is_string();
    let mut values = vec![Decimal::new(-12_345, 2), Decimal::new(1, 28), Decimal::ZERO];
    // As floats, the extremes round to values that serde no longer reads.
    if as_string {
        values.extend([Decimal::MAX, Decimal::MIN]);
    }
    // Read, both forms unless a feature of the crate asks for one (`serde-str`).
    let read_forms = vec![json!(19.99), json!(-7), json!("19.99"), json!("1e3")];
    let mut t = Table::new();
    t.case(values, read_forms, with(not_scalars(), if as_string { vec![json!("abc"), json!("1.2.3")] } else { vec![json!([1])] }));
    t.check();
    assert_eq!(support::written_schema_json::<Decimal>()["type"], if as_string { "string" } else { "number" });
}

#[cfg(feature = "bigdecimal")]
#[test]
fn bigdecimal_type() {
    use bigdecimal::BigDecimal;
    let values = ["1.5", "-1e-20", "1e100", "0.0000001", "123456789012345678901234567890.5", "0"];
    let mut t = Table::new();
    t.case(values.map(|v| v.parse::<BigDecimal>().unwrap()).to_vec(), vec![json!(19.99), json!(-7)], with(not_scalars(), [json!("abc"), json!("1.2.3"), json!([1])]));
    t.check();
}

#[cfg(feature = "semver")]
#[test]
fn semver_types() {
    use semver::{Comparator, Version, VersionReq};
    let versions = ["0.0.0", "1.2.3", "1.2.3-alpha.1+build.5", "10.20.30-rc-1.0a", "1.0.0+20240229"];
    let mut t = Table::new();
    t.case(
        versions.map(|v| Version::parse(v).unwrap()).to_vec(),
        vec![],
        with(not_scalars(), [json!("01.2.3"), json!("1.2"), json!("1.2.3-01"), json!("1.2.3+"), json!(1)]),
    );
    t.case(vec![VersionReq::parse(">=1.2, <2").unwrap(), VersionReq::STAR], vec![], with(not_scalars(), [json!(1)]));
    t.case(vec![Comparator::parse("^1.2").unwrap()], vec![], with(not_scalars(), [json!(1)]));
    t.check();
}
