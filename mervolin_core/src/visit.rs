//! Visitors over the schema tree: a [`Visitor`] sees or changes every schema of a document.
//!
//! A generator applies the visitors of its [`SchemaSettings`](crate::generator::SchemaSettings) to
//! every schema it completes: each definition once its generation is done, each root schema,
//! and a schema that `subschema_for` hands to a caller outside of any `json_schema`. The
//! dialects are built from the visitors of this module; they are idempotent, so a schema that
//! ends up inside another one (a flattened field) may safely be visited again.
//!
//! A visitor overrides the methods it needs and calls the function of the same name to go on
//! into the subschemas:
//!
//! ```rust,edition2024
//! use mervolin::schema::SchemaObject;
//! use mervolin::visit::{self, Visitor};
//!
//! /// Drops every `description`.
//! #[derive(Debug, Clone)]
//! struct NoDescriptions;
//!
//! impl Visitor for NoDescriptions {
//!     fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
//!         if let Some(metadata) = schema.metadata.as_mut() {
//!             metadata.description = None;
//!         }
//!         visit::visit_schema_object(self, schema);
//!     }
//! }
//!
//! let settings = mervolin::generator::SchemaSettings::draft2020_12().with(|s| s.visitors.push(Box::new(NoDescriptions)));
//! let root = settings.into_generator().into_root_schema_for::<Vec<u8>>();
//! assert!(root.schema.metadata.is_none());
//! ```

use crate::schema::{InstanceType, RootSchema, Schema, SchemaObject, SingleOrVec};
use serde_json::Value;
use std::fmt::Debug;

/// Sees or changes schemas, one schema object at a time.
pub trait Visitor {
    /// Visits a root schema: its schema and every definition.
    fn visit_root_schema(&mut self, root: &mut RootSchema) {
        visit_root_schema(self, root)
    }

    /// Visits a schema, boolean or object.
    fn visit_schema(&mut self, schema: &mut Schema) {
        visit_schema(self, schema)
    }

    /// Visits a schema object and then its subschemas.
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        visit_schema_object(self, schema)
    }
}

/// A [`Visitor`] that settings can hold: debuggable and clonable as a trait object.
pub trait GenVisitor: Visitor + Debug {
    /// A boxed copy of the visitor.
    fn clone_box(&self) -> Box<dyn GenVisitor>;
}

impl<T: Visitor + Debug + Clone + 'static> GenVisitor for T {
    fn clone_box(&self) -> Box<dyn GenVisitor> {
        Box::new(self.clone())
    }
}

impl Clone for Box<dyn GenVisitor> {
    fn clone(&self) -> Self {
        self.clone_box()
    }
}

/// Visits the root's schema and every definition.
pub fn visit_root_schema<V: Visitor + ?Sized>(v: &mut V, root: &mut RootSchema) {
    v.visit_schema_object(&mut root.schema);
    for_each_definition(root, &mut |s| v.visit_schema(s));
}

fn for_each_definition(root: &mut RootSchema, f: &mut dyn FnMut(&mut Schema)) {
    root.definitions.values_mut().for_each(f);
}

/// Visits the schema object of a schema; a boolean schema has nothing to visit.
pub fn visit_schema<V: Visitor + ?Sized>(v: &mut V, schema: &mut Schema) {
    if let Schema::Object(obj) = schema {
        v.visit_schema_object(obj);
    }
}

/// Visits every subschema of a schema object: combinations, items, properties.
pub fn visit_schema_object<V: Visitor + ?Sized>(v: &mut V, schema: &mut SchemaObject) {
    for_each_subschema(schema, &mut |s| v.visit_schema(s));
}

// The walks themselves are not generic: every visitor shares one copy of each.
fn for_each_subschema(schema: &mut SchemaObject, f: &mut dyn FnMut(&mut Schema)) {
    if let Some(sub) = schema.subschemas.as_mut() {
        for list in [&mut sub.all_of, &mut sub.any_of, &mut sub.one_of].into_iter().flatten() {
            list.iter_mut().for_each(&mut *f);
        }
        for one in [&mut sub.not, &mut sub.if_schema, &mut sub.then_schema, &mut sub.else_schema] {
            one.as_deref_mut().into_iter().for_each(&mut *f);
        }
    }
    if let Some(array) = schema.array.as_mut() {
        match array.items.as_mut() {
            Some(SingleOrVec::Single(s)) => f(s),
            Some(SingleOrVec::Vec(list)) => list.iter_mut().for_each(&mut *f),
            None => {}
        }
        array.prefix_items.iter_mut().flatten().for_each(&mut *f);
        for one in [&mut array.additional_items, &mut array.contains] {
            one.as_deref_mut().into_iter().for_each(&mut *f);
        }
    }
    if let Some(object) = schema.object.as_mut() {
        object.properties.values_mut().for_each(&mut *f);
        object.pattern_properties.values_mut().for_each(&mut *f);
        for one in [&mut object.additional_properties, &mut object.property_names] {
            one.as_deref_mut().into_iter().for_each(&mut *f);
        }
    }
}

/// Writes tuples the 2020-12 way: a list of `items` becomes `prefixItems`, and
/// `additionalItems` becomes `items`.
#[derive(Debug, Clone, Default)]
pub struct ReplacePrefixItems;

impl Visitor for ReplacePrefixItems {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        if let Some(array) = schema.array.as_mut() {
            if let Some(SingleOrVec::Vec(list)) = array.items.as_mut() {
                let list = std::mem::take(list);
                array.items = array.additional_items.take().map(SingleOrVec::Single);
                if !list.is_empty() {
                    array.prefix_items = Some(list);
                }
            }
        }
        visit_schema_object(self, schema)
    }
}

/// Writes every array with one `items` schema, as OpenAPI 3.0 wants: the schemas of a tuple's
/// positions (and of the items after them) become one schema accepting any of them, so the
/// schema accepts more than the tuple (`minItems`/`maxItems` still give the length); an array
/// without `items` gets `items: {}`.
#[derive(Debug, Clone, Default)]
pub struct ReplaceTupleItems;

impl Visitor for ReplaceTupleItems {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        let is_array = schema.has_type(InstanceType::Array);
        if let Some(array) = schema.array.as_mut() {
            let mut positions = array.prefix_items.take().unwrap_or_default();
            // The schema of the items after the tuple's positions; `None`: any item.
            let rest = match array.items.take() {
                Some(SingleOrVec::Vec(list)) => {
                    positions.extend(list);
                    array.additional_items.take().map(|rest| *rest)
                }
                // After `prefixItems`, `items` is the schema of the rest.
                Some(SingleOrVec::Single(items)) if !positions.is_empty() => Some(*items),
                single => {
                    array.items = single;
                    None
                }
            };
            array.additional_items = None;
            if !positions.is_empty() {
                let bounded = array.max_items.is_some_and(|max| max as usize <= positions.len());
                positions.extend(rest.or((!bounded).then_some(Schema::Bool(true))));
                array.items = Some(any_of_distinct(positions).into());
            }
        }
        if is_array && schema.array.as_ref().map_or(true, |a| a.items.is_none()) {
            schema.array().items = Some(Schema::from(SchemaObject::default()).into());
        }
        visit_schema_object(self, schema)
    }
}

/// A schema accepting what any of `schemas` accepts, each written once.
fn any_of_distinct(schemas: Vec<Schema>) -> Schema {
    let mut distinct: Vec<Schema> = Vec::new();
    for schema in schemas {
        match schema {
            Schema::Bool(true) => return Schema::Bool(true),
            Schema::Bool(false) => {}
            schema if !distinct.contains(&schema) => distinct.push(schema),
            _ => {}
        }
    }
    match distinct.len() {
        0 => Schema::Bool(false),
        1 => distinct.pop().unwrap(),
        _ => {
            let mut obj = SchemaObject::default();
            obj.subschemas().any_of = Some(distinct);
            obj.into()
        }
    }
}

/// Replaces the boolean schemas `true` and `false` by `{}` and `{"not": {}}`, for OpenAPI 3.0,
/// which has no boolean schemas; an empty `anyOf`/`oneOf` (nothing accepted) becomes a list of
/// `{"not": {}}`. `additionalProperties` may stay boolean when `skip_additional_properties`.
#[derive(Debug, Clone, Default)]
pub struct ReplaceBoolSchemas {
    /// Whether a boolean `additionalProperties` is kept.
    pub skip_additional_properties: bool,
}

impl Visitor for ReplaceBoolSchemas {
    fn visit_schema(&mut self, schema: &mut Schema) {
        if let Schema::Bool(accepts) = *schema {
            *schema = if accepts { SchemaObject::default().into() } else { not_anything() };
        }
        visit_schema(self, schema)
    }

    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        if let Some(sub) = schema.subschemas.as_mut() {
            for list in [&mut sub.any_of, &mut sub.one_of].into_iter().flatten() {
                if list.is_empty() {
                    list.push(not_anything());
                }
            }
        }
        let kept = match schema.object.as_mut() {
            Some(object) if self.skip_additional_properties => match object.additional_properties.as_deref() {
                Some(Schema::Bool(_)) => object.additional_properties.take(),
                _ => None,
            },
            _ => None,
        };
        visit_schema_object(self, schema);
        if kept.is_some() {
            schema.object().additional_properties = kept;
        }
    }
}

fn not_anything() -> Schema {
    let mut obj = SchemaObject::default();
    obj.subschemas().not = Some(Box::new(SchemaObject::default().into()));
    obj.into()
}

/// Replaces `const` by an `enum` of its one value, for OpenAPI 3.0, which has no `const`; an
/// empty `enum` (nothing is accepted), which OpenAPI 3.0 does not allow either, becomes
/// `not: {}`.
#[derive(Debug, Clone, Default)]
pub struct ReplaceConstValue;

impl Visitor for ReplaceConstValue {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        if let Some(value) = schema.const_value.take() {
            match schema.enum_values.as_mut() {
                // Both apply: only the constant passes, if the enum has it at all.
                Some(values) => values.retain(|v| *v == value),
                None => schema.enum_values = Some(vec![value]),
            }
        }
        if schema.enum_values.as_ref().is_some_and(Vec::is_empty) {
            schema.enum_values = None;
            let sub = schema.subschemas();
            match sub.not.as_deref() {
                None => sub.not = Some(Box::new(SchemaObject::default().into())),
                // Already a `not`: the ban joins it as another one.
                Some(_) => sub.all_of.get_or_insert_with(Vec::new).push(not_anything()),
            }
        }
        visit_schema_object(self, schema)
    }
}

/// Replaces `examples` by OpenAPI 3.0's single `example`, the first of them.
#[derive(Debug, Clone, Default)]
pub struct SetSingleExample;

impl Visitor for SetSingleExample {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        if let Some(metadata) = schema.metadata.as_mut() {
            if let Some(first) = std::mem::take(&mut metadata.examples).into_iter().next() {
                schema.extensions.insert("example".to_owned(), first);
            }
        }
        visit_schema_object(self, schema)
    }
}

/// One `type` per schema object, with OpenAPI 3.0's `nullable: true` for `null`: a type list
/// with `null` keeps its other type and becomes nullable, the type `null` alone becomes a
/// schema that accepts only `null`, and a list of several other types becomes an `anyOf` of
/// them.
#[derive(Debug, Clone, Default)]
pub struct ReplaceNullType;

impl Visitor for ReplaceNullType {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        if let Some(types) = schema.instance_type.take() {
            let nullable = types.contains(&InstanceType::Null);
            let mut types = types.as_slice().to_vec();
            types.retain(|t| *t != InstanceType::Null);
            match types[..] {
                [] => *schema = null_only(std::mem::take(schema)),
                [single] => {
                    schema.instance_type = Some(single.into());
                    if nullable {
                        schema.extensions.insert("nullable".to_owned(), Value::Bool(true));
                        if let Some(values) = schema.enum_values.as_mut() {
                            if !values.contains(&Value::Null) {
                                values.push(Value::Null);
                            }
                        }
                    }
                }
                _ => {
                    let mut each: Vec<Schema> = types.iter().map(|t| typed(*t)).collect();
                    if nullable {
                        each.push(null_only(SchemaObject::default()).into());
                    }
                    let mut choice = SchemaObject::default();
                    choice.subschemas().any_of = Some(each);
                    schema.subschemas().all_of.get_or_insert_with(Vec::new).push(choice.into());
                }
            }
        }
        visit_schema_object(self, schema)
    }
}

fn typed(ty: InstanceType) -> Schema {
    SchemaObject {
        instance_type: Some(ty.into()),
        ..Default::default()
    }
    .into()
}

/// `schema` restricted to `null`, in OpenAPI 3.0's words: an object that may be null and is
/// nothing but null.
fn null_only(mut schema: SchemaObject) -> SchemaObject {
    schema.instance_type = Some(InstanceType::Object.into());
    schema.enum_values = Some(vec![Value::Null]);
    schema.extensions.insert("nullable".to_owned(), Value::Bool(true));
    schema
}

/// Writes `exclusiveMinimum`/`exclusiveMaximum` as OpenAPI 3.0 (and draft 4) do: the bound in
/// `minimum`/`maximum` and `true` in the exclusive keyword.
#[derive(Debug, Clone, Default)]
pub struct ReplaceExclusiveBounds;

impl Visitor for ReplaceExclusiveBounds {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        if let Some(number) = schema.number.as_mut() {
            let mut exclusive = [None, None];
            if let Some(x) = number.exclusive_minimum.take() {
                // Whichever bound is tighter is kept.
                if number.minimum.map_or(true, |m| x >= m) {
                    number.minimum = Some(x);
                    exclusive[0] = Some("exclusiveMinimum");
                }
            }
            if let Some(x) = number.exclusive_maximum.take() {
                if number.maximum.map_or(true, |m| x <= m) {
                    number.maximum = Some(x);
                    exclusive[1] = Some("exclusiveMaximum");
                }
            }
            for key in exclusive.into_iter().flatten() {
                schema.extensions.insert(key.to_owned(), Value::Bool(true));
            }
        }
        visit_schema_object(self, schema)
    }
}

/// Drops the keywords OpenAPI 3.0 does not have and the visitors above do not translate:
/// `$id`, `if`/`then`/`else`, `contains`, `propertyNames`, `patternProperties`. Each of them
/// only refuses values, so the schema without them still accepts everything it accepted.
#[derive(Debug, Clone, Default)]
pub struct RemoveUnsupportedKeywords;

impl Visitor for RemoveUnsupportedKeywords {
    fn visit_schema_object(&mut self, schema: &mut SchemaObject) {
        if let Some(metadata) = schema.metadata.as_mut() {
            metadata.id = None;
        }
        if let Some(sub) = schema.subschemas.as_mut() {
            (sub.if_schema, sub.then_schema, sub.else_schema) = (None, None, None);
        }
        if let Some(array) = schema.array.as_mut() {
            array.contains = None;
        }
        if let Some(object) = schema.object.as_mut() {
            object.property_names = None;
            object.pattern_properties.clear();
        }
        visit_schema_object(self, schema)
    }
}
