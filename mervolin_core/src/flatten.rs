//! Merging two schema objects, for `Schema::flatten`.
//!
//! The merged schema must accept exactly the instances that both inputs accept. Parts that only
//! one side has, or that both have equal, are merged directly; object properties and required
//! names are unioned (that is what serde's flattening does). Whatever of the second schema cannot
//! be merged without changing its meaning is kept, as a schema of its own, in `allOf`.

use crate::_private::all_of;
use crate::schema::{
    ArrayValidation, InstanceType, Metadata, NumberValidation, ObjectValidation, Schema,
    SchemaObject, StringValidation, SubschemaValidation,
};
use crate::generator::{current_contract, Contract};
use crate::Map;

pub(crate) fn merge(mut a: SchemaObject, mut b: SchemaObject) -> SchemaObject {
    // Next to `$ref`, draft-07 ignores every other keyword, so a reference is never merged into.
    if a.is_ref() {
        let metadata = a.metadata.take();
        a = all_of(vec![a.into()]).into_object();
        a.metadata = metadata;
    }
    if b.is_ref() {
        merge_metadata(&mut a, b.metadata.take());
        a.subschemas().all_of.get_or_insert_with(Vec::new).push(b.into());
        return a;
    }

    admit_properties(&mut b, Some(&a));
    let mut rest = SchemaObject::default();
    merge_metadata(&mut a, b.metadata.take());

    match (a.instance_type.take(), b.instance_type.take()) {
        (Some(x), Some(y)) => {
            let common: Vec<InstanceType> =
                x.as_slice().iter().copied().filter(|t| y.contains(t)).collect();
            a.instance_type = match common.len() {
                0 => {
                    rest.instance_type = Some(y);
                    Some(x)
                }
                1 => Some(common[0].into()),
                _ => Some(common.into()),
            };
        }
        (x, y) => a.instance_type = x.or(y),
    }
    merge_equal(&mut a.format, b.format, &mut rest.format);
    merge_equal(&mut a.enum_values, b.enum_values, &mut rest.enum_values);
    merge_equal(&mut a.const_value, b.const_value, &mut rest.const_value);
    merge_equal::<Box<NumberValidation>>(&mut a.number, b.number, &mut rest.number);
    merge_equal::<Box<StringValidation>>(&mut a.string, b.string, &mut rest.string);
    merge_equal::<Box<ArrayValidation>>(&mut a.array, b.array, &mut rest.array);

    if let Some(b_object) = b.object {
        match a.object.as_mut() {
            None => a.object = Some(b_object),
            Some(a_object) => merge_object(a_object, *b_object, &mut rest),
        }
    }

    if let Some(b_sub) = b.subschemas {
        match a.subschemas.as_mut() {
            None => a.subschemas = Some(b_sub),
            Some(a_sub) => merge_subschemas(a_sub, *b_sub, &mut rest),
        }
    }

    for (key, value) in b.extensions {
        match a.extensions.get(&key) {
            None => {
                a.extensions.insert(key, value);
            }
            Some(existing) if *existing == value => {}
            Some(_) => {
                rest.extensions.insert(key, value);
            }
        }
    }

    if rest != SchemaObject::default() {
        a.subschemas().all_of.get_or_insert_with(Vec::new).push(rest.into());
    }
    // Written, every key is there besides the others, whatever the order of reading; a
    // flattened map writes its own entries, not the keys of a flattened enum's variants.
    if current_contract() == Contract::Serialize {
        admit_properties(&mut a, None);
        exempt_variant_keys(&mut a);
    }
    a
}

/// Names the keys of the subschemas (a flattened enum's variants) among the properties, where
/// a flattened map's rule for the keys not named is: those keys are not its entries.
fn exempt_variant_keys(a: &mut SchemaObject) {
    let map_rule = a.object.as_ref().and_then(|o| o.additional_properties.as_deref());
    if matches!(map_rule, None | Some(Schema::Bool(_))) || a.subschemas.is_none() {
        return;
    }
    let keys = crate::_private::subschema_keys(a);
    let object = a.object();
    for key in keys {
        object.properties.entry(key).or_insert(Schema::Bool(true));
    }
}

/// A subschema with a rule for the keys it does not name (`additionalProperties`: `false` for
/// a closed enum variant, the value schema for an internally tagged newtype variant of a map)
/// is checked against the whole merged object, but serde hands a flattened value only the keys
/// its container did not take before it: the container's own properties and those of the
/// fields flattened earlier are exempt from the rule in `b`'s subschemas, as are `b`'s own.
/// Reading, the keys of `b` are not exempt in `a`'s subschemas: a flattened enum or map reads
/// every key left when its turn comes, also those a struct flattened after it takes.
fn admit_properties(b: &mut SchemaObject, container: Option<&SchemaObject>) {
    // Without subschemas there is no rule to exempt names from (and no names to gather).
    if b.subschemas.is_none() {
        return;
    }
    let mut names = container.map(property_names).unwrap_or_default();
    names.extend(property_names(b));
    if names.is_empty() {
        return;
    }
    if let Some(sub) = b.subschemas.as_mut() {
        admit_in_subschemas(sub, &names);
    }
}

/// The names of the object's own properties, in their order.
pub(crate) fn property_names(obj: &SchemaObject) -> Vec<String> {
    obj.object.as_ref().map(|object| object.properties.keys().cloned().collect()).unwrap_or_default()
}

fn admit_in_subschemas(sub: &mut SubschemaValidation, names: &[String]) {
    for list in [&mut sub.all_of, &mut sub.any_of, &mut sub.one_of].into_iter().flatten() {
        for schema in list.iter_mut() {
            let Schema::Object(variant) = schema else { continue };
            if let Some(object) = variant.object.as_mut() {
                if !matches!(object.additional_properties.as_deref(), None | Some(Schema::Bool(true))) {
                    for name in names {
                        if !object.properties.contains_key(name) {
                            object.properties.insert(name.clone(), Schema::Bool(true));
                        }
                    }
                }
            }
            if let Some(inner) = variant.subschemas.as_mut() {
                admit_in_subschemas(inner, names);
            }
        }
    }
}

/// Takes `b` where `a` has nothing; keeps both (the second in `rest`) when they differ.
fn merge_equal<T: PartialEq>(a: &mut Option<T>, b: Option<T>, rest: &mut Option<T>) {
    match (a.as_ref(), b) {
        (_, None) => {}
        (None, b) => *a = b,
        (Some(x), Some(y)) if *x == y => {}
        (Some(_), b) => *rest = b,
    }
}

// Annotations accept nothing and refuse nothing, so the first schema's win and nothing is
// kept aside.
pub(crate) fn merge_metadata(a: &mut SchemaObject, b: Option<Box<Metadata>>) {
    let Some(b) = b else { return };
    let Some(m) = a.metadata.as_mut() else {
        a.metadata = Some(b);
        return;
    };
    let b = *b;
    m.id = m.id.take().or(b.id);
    m.title = m.title.take().or(b.title);
    m.description = m.description.take().or(b.description);
    m.default = m.default.take().or(b.default);
    m.deprecated |= b.deprecated;
    m.read_only |= b.read_only;
    m.write_only |= b.write_only;
    if m.examples.is_empty() {
        m.examples = b.examples;
    }
}

fn merge_object(a: &mut ObjectValidation, mut b: ObjectValidation, rest: &mut SchemaObject) {
    let written = current_contract() == Contract::Serialize;
    // A map flattened before reads every key its container leaves, also those that a later
    // flattened field takes: their values must be the map's values too. (Written, each writes
    // its own keys.)
    if let Some(values) = a.additional_properties.as_deref().filter(|_| !written) {
        if !matches!(values, Schema::Bool(_)) {
            for (key, schema) in b.properties.iter_mut() {
                if !a.properties.contains_key(key) {
                    *schema = intersect(std::mem::take(schema), values.clone());
                }
            }
        }
    }
    merge_schema_map(&mut a.properties, b.properties);
    merge_schema_map(&mut a.pattern_properties, b.pattern_properties);
    a.required.extend(b.required);
    // Reading, every map sees every key left; written, a key is one map's entry or another's.
    a.additional_properties = if written {
        either(a.additional_properties.take(), b.additional_properties)
    } else {
        both(a.additional_properties.take(), b.additional_properties)
    };
    a.property_names = both(a.property_names.take(), b.property_names);
    let mut kept = ObjectValidation::default();
    merge_equal(&mut a.max_properties, b.max_properties, &mut kept.max_properties);
    merge_equal(&mut a.min_properties, b.min_properties, &mut kept.min_properties);
    if kept != ObjectValidation::default() {
        rest.object = Some(Box::new(kept));
    }
}

fn merge_schema_map(a: &mut Map<String, Schema>, b: Map<String, Schema>) {
    for (key, schema) in b {
        let merged = match a.get_mut(&key) {
            Some(existing) => std::mem::take(existing),
            None => {
                a.insert(key, schema);
                continue;
            }
        };
        a.insert(key, intersect(merged, schema));
    }
}

fn either(a: Option<Box<Schema>>, b: Option<Box<Schema>>) -> Option<Box<Schema>> {
    match (a, b) {
        (Some(x), Some(y)) if x == y => Some(x),
        (Some(x), Some(y)) => Some(Box::new(crate::_private::any_of(vec![*x, *y]))),
        (x, y) => x.or(y),
    }
}

fn both(a: Option<Box<Schema>>, b: Option<Box<Schema>>) -> Option<Box<Schema>> {
    match (a, b) {
        (Some(x), Some(y)) => Some(Box::new(intersect(*x, *y))),
        (x, y) => x.or(y),
    }
}

/// A schema accepting what both accept, without merging their insides.
fn intersect(a: Schema, b: Schema) -> Schema {
    match (a, b) {
        (a, b) if a == b => a,
        (Schema::Bool(true), x) | (x, Schema::Bool(true)) => x,
        (Schema::Bool(false), _) | (_, Schema::Bool(false)) => Schema::Bool(false),
        (a, b) => all_of(vec![a, b]),
    }
}

fn merge_subschemas(a: &mut SubschemaValidation, b: SubschemaValidation, rest: &mut SchemaObject) {
    if let Some(all_of) = b.all_of {
        a.all_of.get_or_insert_with(Vec::new).extend(all_of);
    }
    let mut kept = SubschemaValidation::default();
    merge_equal(&mut a.any_of, b.any_of, &mut kept.any_of);
    merge_equal(&mut a.one_of, b.one_of, &mut kept.one_of);
    merge_equal(&mut a.not, b.not, &mut kept.not);
    // `if`, `then` and `else` only mean something together.
    if b.if_schema.is_some() || b.then_schema.is_some() || b.else_schema.is_some() {
        let a_has = a.if_schema.is_some() || a.then_schema.is_some() || a.else_schema.is_some();
        let same = a.if_schema == b.if_schema
            && a.then_schema == b.then_schema
            && a.else_schema == b.else_schema;
        if !a_has {
            a.if_schema = b.if_schema;
            a.then_schema = b.then_schema;
            a.else_schema = b.else_schema;
        } else if !same {
            kept.if_schema = b.if_schema;
            kept.then_schema = b.then_schema;
            kept.else_schema = b.else_schema;
        }
    }
    if kept != SubschemaValidation::default() {
        rest.subschemas = Some(Box::new(kept));
    }
}
