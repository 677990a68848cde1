use super::{typed, wrapped};
use crate::generator::SchemaGenerator;
use crate::schema::{InstanceType, Schema, SingleOrVec};
use crate::JsonSchema;
use std::borrow::Cow;

// serde writes these as the value inside.
forward_impl!((<'a, T: ?Sized + JsonSchema> JsonSchema for &'a T) => T);
forward_impl!((<'a, T: ?Sized + JsonSchema> JsonSchema for &'a mut T) => T);
forward_impl!((<T: ?Sized + JsonSchema> JsonSchema for Box<T>) => T);
forward_impl!((<T: ?Sized + JsonSchema> JsonSchema for std::rc::Rc<T>) => T);
forward_impl!((<T: ?Sized + JsonSchema> JsonSchema for std::sync::Arc<T>) => T);
forward_impl!((<'a, T: ?Sized + ToOwned + JsonSchema> JsonSchema for Cow<'a, T>) => T);
forward_impl!((<T: ?Sized + JsonSchema> JsonSchema for std::cell::Cell<T>) => T);
forward_impl!((<T: ?Sized + JsonSchema> JsonSchema for std::cell::RefCell<T>) => T);
forward_impl!((<T: ?Sized + JsonSchema> JsonSchema for std::sync::Mutex<T>) => T);
forward_impl!((<T: ?Sized + JsonSchema> JsonSchema for std::sync::RwLock<T>) => T);
forward_impl!((<T: JsonSchema> JsonSchema for std::num::Wrapping<T>) => T);
forward_impl!((<T: JsonSchema> JsonSchema for std::cmp::Reverse<T>) => T);
// A unit struct to serde: `null`, whatever `T` is.
forward_impl!((<T: ?Sized> JsonSchema for std::marker::PhantomData<T>) => ());

impl<T: JsonSchema> JsonSchema for Option<T> {
    fn is_referenceable() -> bool {
        false
    }

    fn schema_name() -> String {
        wrapped("Nullable_", &T::schema_name(), "")
    }

    fn schema_id() -> Cow<'static, str> {
        Cow::Owned(wrapped("Option<", &T::schema_id(), ">"))
    }

    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        let schema = gen.subschema_for::<T>();
        if gen.settings().option_nullable {
            mark_nullable(schema)
        } else if gen.settings().option_add_null_type {
            add_null_type(schema)
        } else {
            schema
        }
    }

    fn _mervolin_private_non_optional_json_schema(gen: &mut SchemaGenerator) -> Schema {
        // Inline, unless `T` is being generated right now: then it contains itself and only a
        // `$ref` ends the recursion. Built inline, `T` is pending too, for the fields inside it.
        if T::is_referenceable() && gen.is_pending(&T::schema_id()) {
            gen.subschema_for::<T>()
        } else {
            gen.inline_schema_for::<T>()
        }
    }

    fn _mervolin_private_is_option() -> bool {
        true
    }

    fn _mervolin_private_flatten_takes_keys() -> bool {
        T::_mervolin_private_flatten_takes_keys()
    }
}

/// `schema` or `null`, with OpenAPI's `nullable: true` where the schema has one type (and `null`
/// joins its `enum`); else `null` is an alternative, as [`add_null_type`] writes it.
fn mark_nullable(schema: Schema) -> Schema {
    match schema {
        Schema::Object(mut obj)
            if !obj.is_ref()
                && obj.subschemas.is_none()
                && obj.const_value.is_none()
                && matches!(&obj.instance_type, Some(SingleOrVec::Single(t)) if **t != InstanceType::Null) =>
        {
            obj.extensions.insert("nullable".to_owned(), serde_json::Value::Bool(true));
            if let Some(values) = obj.enum_values.as_mut() {
                if !values.contains(&serde_json::Value::Null) {
                    values.push(serde_json::Value::Null);
                }
            }
            obj.into()
        }
        schema => add_null_type(schema),
    }
}

/// `schema` or `null`: `null` joins the schema's own `type` (and `enum`) where that keeps its
/// meaning, else the two are alternatives.
fn add_null_type(schema: Schema) -> Schema {
    match schema {
        Schema::Bool(true) => Schema::Bool(true),
        Schema::Object(mut obj)
            if !obj.is_ref()
                && obj.subschemas.is_none()
                && obj.const_value.is_none()
                && obj.instance_type.is_some() =>
        {
            if !obj.has_type(InstanceType::Null) {
                let mut types = obj.instance_type.take().map_or(Vec::new(), |t| t.as_slice().to_vec());
                types.push(InstanceType::Null);
                obj.instance_type = Some(types.into());
            }
            if let Some(values) = obj.enum_values.as_mut() {
                if !values.contains(&serde_json::Value::Null) {
                    values.push(serde_json::Value::Null);
                }
            }
            obj.into()
        }
        schema => crate::_private::any_of(vec![schema, typed(InstanceType::Null).into()]),
    }
}
