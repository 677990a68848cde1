//! bytes: `serde_json` writes byte buffers as arrays of numbers; serde reads those and strings
//! too (their UTF-8 bytes).

use crate::generator::{Contract, SchemaGenerator};
use crate::schema::{InstanceType, Schema, SchemaObject};
#[allow(unused_imports)]
use crate::JsonSchema;

fn bytes_schema(gen: &mut SchemaGenerator) -> Schema {
    let array = gen.subschema_for::<Vec<u8>>();
    match gen.contract() {
        Contract::Serialize => array,
        Contract::Deserialize => {
            let string = SchemaObject {
                instance_type: Some(InstanceType::String.into()),
                ..Default::default()
            };
            crate::_private::any_of(vec![array, string.into()])
        }
    }
}

inline_impl! {
    (JsonSchema for ::bytes::Bytes) => "Bytes", "bytes::Bytes", bytes_schema;
    (JsonSchema for ::bytes::BytesMut) => "BytesMut", "bytes::BytesMut", bytes_schema;
}
