//! either: serde's derive writes `Either` externally tagged, `{"Left": ...}` or `{"Right": ...}`.

use crate::_private::new_externally_tagged_enum;
use crate::generator::SchemaGenerator;
use crate::schema::Schema;
use crate::JsonSchema;
use std::borrow::Cow;

impl<L: JsonSchema, R: JsonSchema> JsonSchema for ::either::Either<L, R> {
    fn schema_name() -> String {
        format!("Either_{}_or_{}", L::schema_name(), R::schema_name())
    }
    fn schema_id() -> Cow<'static, str> {
        Cow::Owned(format!("either::Either<{}, {}>", L::schema_id(), R::schema_id()))
    }
    fn json_schema(gen: &mut SchemaGenerator) -> Schema {
        crate::_private::one_of(vec![
            new_externally_tagged_enum("Left", gen.subschema_for::<L>()),
            new_externally_tagged_enum("Right", gen.subschema_for::<R>()),
        ])
    }
}
