//! The schema of a JSON value, for `schema_for_value!`: what its shape shows, nothing more.

use crate::schema::{InstanceType, Schema, SchemaObject};
use serde_json::Value;

/// The value's type; an object's properties and an array's items (from its first element) in
/// turn. No property is required and nothing else is closed: a sample shows one value, not
/// every value.
pub(crate) fn schema_of(value: &Value) -> SchemaObject {
    let instance_type = match value {
        Value::Null => InstanceType::Null,
        Value::Bool(_) => InstanceType::Boolean,
        Value::Number(n) if n.is_f64() => InstanceType::Number,
        Value::Number(_) => InstanceType::Integer,
        Value::String(_) => InstanceType::String,
        Value::Array(_) => InstanceType::Array,
        Value::Object(_) => InstanceType::Object,
    };
    let mut schema = SchemaObject {
        instance_type: Some(instance_type.into()),
        ..Default::default()
    };
    match value {
        Value::Array(items) => {
            if let Some(first) = items.first() {
                schema.array().items = Some(Schema::from(schema_of(first)).into());
            }
        }
        Value::Object(properties) => {
            let object = schema.object();
            for (key, value) in properties {
                object.properties.insert(key.clone(), schema_of(value).into());
            }
        }
        _ => {}
    }
    schema
}
