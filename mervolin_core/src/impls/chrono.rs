//! chrono: dates and times as the strings its `Display` writes (RFC 3339 for `DateTime`),
//! `Duration` as its `(seconds, nanoseconds)` pair. The formats `date-time` and `date` hold for
//! the years 0000 to 9999, the ones RFC 3339 can write. They state what chrono writes: its
//! reader takes a relaxed RFC 3339 too (spaces between the parts, `UTC` for the offset, an
//! offset without its colon, unpadded numbers).

use super::{string_enum, string_schema};
use crate::JsonSchema;

impl<Tz: ::chrono::TimeZone> JsonSchema for ::chrono::DateTime<Tz> {
    fn is_referenceable() -> bool {
        false
    }
    fn schema_name() -> String {
        "DateTime".to_owned()
    }
    // Every time zone writes the same form: RFC 3339 with the offset.
    fn schema_id() -> std::borrow::Cow<'static, str> {
        std::borrow::Cow::Borrowed("chrono::DateTime")
    }
    fn json_schema(_: &mut crate::generator::SchemaGenerator) -> crate::schema::Schema {
        string_schema(Some("date-time"), None)
    }
}

inline_impl! {
    (JsonSchema for ::chrono::NaiveDate) => "NaiveDate", "chrono::NaiveDate",
        |_| string_schema(Some("date"), None);
    // No offset, so neither is an RFC 3339 `date-time` or `time`.
    (JsonSchema for ::chrono::NaiveDateTime) => "NaiveDateTime", "chrono::NaiveDateTime",
        |_| string_schema(None, None);
    (JsonSchema for ::chrono::NaiveTime) => "NaiveTime", "chrono::NaiveTime",
        |_| string_schema(None, None);
    (JsonSchema for ::chrono::Duration) => "TimeDelta", "chrono::TimeDelta",
        |gen| gen.subschema_for::<(i64, i32)>();
    // The names `Display` writes; serde also reads full names in any case, which the schema
    // leaves out as it does serde's aliases.
    (JsonSchema for ::chrono::Weekday) => "Weekday", "chrono::Weekday",
        |_| string_enum(&["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]);
    (JsonSchema for ::chrono::Month) => "Month", "chrono::Month",
        |_| string_enum(&MONTHS);
}

const MONTHS: [&str; 12] = [
    "January", "February", "March", "April", "May", "June", "July", "August", "September",
    "October", "November", "December",
];
