//! jiff: every type as the string its `Display` writes. Only `Timestamp` (RFC 3339 with `Z`)
//! and `civil::Date` match a JSON Schema format: zoned values carry a bracketed time zone,
//! civil times no offset, and spans a sign and fractions that RFC 3339's durations lack.
//! The formats hold for the years 0000 to 9999, the ones RFC 3339 can write.

use super::string_schema;
use crate::JsonSchema;

inline_impl! {
    (JsonSchema for ::jiff::Timestamp) => "Timestamp", "jiff::Timestamp",
        |_| string_schema(Some("date-time"), None);
    (JsonSchema for ::jiff::ZonedDateTime) => "ZonedDateTime", "jiff::ZonedDateTime",
        |_| string_schema(None, None);
    (JsonSchema for ::jiff::civil::Date) => "Date", "jiff::civil::Date",
        |_| string_schema(Some("date"), None);
    (JsonSchema for ::jiff::civil::Time) => "Time", "jiff::civil::Time",
        |_| string_schema(None, None);
    (JsonSchema for ::jiff::civil::DateTime) => "DateTime", "jiff::civil::DateTime",
        |_| string_schema(None, None);
    (JsonSchema for ::jiff::civil::ISOWeekDate) => "ISOWeekDate", "jiff::civil::ISOWeekDate",
        |_| string_schema(None, None);
    (JsonSchema for ::jiff::Span) => "Span", "jiff::Span",
        |_| string_schema(None, None);
    (JsonSchema for ::jiff::SignedDuration) => "SignedDuration", "jiff::SignedDuration",
        |_| string_schema(None, None);
}
