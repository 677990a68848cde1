//! bytes: `serde_json` writes byte buffers as arrays of numbers; serde reads those and strings
//! too (their UTF-8 bytes).

use crate::generator::{Contract, SchemaGenerator};
use crate::schema::{InstanceType, Schema};
#[allow(unused_imports)]
use crate::JsonSchema;

fn bytes_schema(gen: &mut SchemaGenerator) -> Schema {
    let mut schema = gen.subschema_for::<Vec<u8>>().into_object();
    if gen.contract() == Contract::Deserialize {
        // `items` applies to arrays only.
        schema.instance_type = Some(vec![InstanceType::Array, InstanceType::String].into());
    }
    schema.into()
}

inline_impl! {
    (JsonSchema for ::bytes::Bytes) => "Bytes", "bytes::Bytes", bytes_schema;
    (JsonSchema for ::bytes::BytesMut) => "BytesMut", "bytes::BytesMut", bytes_schema;
}
