//! time: with its `serde-human-readable` feature, `serde_json` gets strings in time's own
//! formats (and reads those or the tuples); without it, tuples of numbers. The schema follows
//! what the compiled impls write and read.
//! `Date`'s format `date` holds for the years 0000 to 9999, the ones RFC 3339 can write.

use super::{serializes_as_string, string_enum, string_schema};
use crate::generator::{Contract, SchemaGenerator};
use crate::schema::Schema;
use crate::JsonSchema;
use ::time::{Date, Duration, Month, OffsetDateTime, PrimitiveDateTime, Time, UtcOffset, Weekday};

/// `readable` when `T` serializes as a string, else the compact form. Built with
/// `serde-human-readable`, time reads either form.
fn readable_or<T: serde::Serialize>(
    sample: T,
    gen: &mut SchemaGenerator,
    readable: impl FnOnce() -> Schema,
    compact: fn(&mut SchemaGenerator) -> Schema,
) -> Schema {
    if !serializes_as_string(&sample) {
        return compact(gen);
    }
    match gen.contract() {
        Contract::Serialize => readable(),
        Contract::Deserialize => crate::_private::any_of(vec![readable(), compact(gen)]),
    }
}

/// One of the integers `1..=max`, as time writes a weekday or a month in its compact form.
fn one_to(max: u8) -> Schema {
    crate::schema::SchemaObject {
        instance_type: Some(crate::schema::InstanceType::Integer.into()),
        enum_values: Some((1..=max).map(serde_json::Value::from).collect()),
        ..Default::default()
    }
    .into()
}

const WEEKDAYS: [&str; 7] = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"];
const MONTHS: [&str; 12] = [
    "January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December",
];

inline_impl! {
    // `[year]-[month]-[day]`, or (year, day of the year).
    (JsonSchema for Date) => "Date", "time::Date",
        |gen| readable_or(Date::MIN, gen, || string_schema(Some("date"), None),
            |gen| gen.subschema_for::<(i32, u16)>());
    // `[hour]:[minute]:[second].[subsecond]`, or (hour, minute, second, nanosecond).
    (JsonSchema for Time) => "Time", "time::Time",
        |gen| readable_or(Time::MIDNIGHT, gen, || string_schema(None, None),
            |gen| gen.subschema_for::<(u8, u8, u8, u32)>());
    // A date and a time separated by a space: not RFC 3339.
    (JsonSchema for PrimitiveDateTime) => "PrimitiveDateTime", "time::PrimitiveDateTime",
        |gen| readable_or(PrimitiveDateTime::MIN, gen, || string_schema(None, None),
            |gen| gen.subschema_for::<(i32, u16, u8, u8, u8, u32)>());
    // As above, then the offset `+hh:mm:ss`.
    (JsonSchema for OffsetDateTime) => "OffsetDateTime", "time::OffsetDateTime",
        |gen| readable_or(OffsetDateTime::UNIX_EPOCH, gen, || string_schema(None, None),
            |gen| gen.subschema_for::<(i32, u16, u8, u8, u8, u32, i8, i8, i8)>());
    (JsonSchema for UtcOffset) => "UtcOffset", "time::UtcOffset",
        |gen| readable_or(UtcOffset::UTC, gen, || string_schema(None, None),
            |gen| gen.subschema_for::<(i8, i8, i8)>());
    // Seconds with nine decimals, or (seconds, nanoseconds).
    (JsonSchema for Duration) => "Duration", "time::Duration",
        |gen| readable_or(Duration::ZERO, gen, || string_schema(None, None),
            |gen| gen.subschema_for::<(i64, i32)>());
    (JsonSchema for Weekday) => "Weekday", "time::Weekday",
        |gen| readable_or(Weekday::Monday, gen, || string_enum(&WEEKDAYS), |_| one_to(7));
    (JsonSchema for Month) => "Month", "time::Month",
        |gen| readable_or(Month::January, gen, || string_enum(&MONTHS), |_| one_to(12));
}
