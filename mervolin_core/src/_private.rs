//! Helpers that derived impls call. Not a public API: it changes with the derive.

use crate::generator::{current_contract, Contract, SchemaGenerator};
use crate::schema::{InstanceType, ObjectValidation, Schema, SchemaObject, SubschemaValidation};
use crate::JsonSchema;
use serde_json::Value;
use std::cell::RefCell;

pub mod keywords;

// For the wrappers the derive writes around a `serialize_with` function.
pub use serde::{Serialize, Serializer};

/// A string schema that allows only `variant`.
pub fn new_unit_enum(variant: &str) -> Schema {
    SchemaObject {
        instance_type: Some(InstanceType::String.into()),
        enum_values: Some(vec![variant.into()]),
        ..Default::default()
    }
    .into()
}

/// The `enum` values of a table of names. The derived code passes a static table: rustc
/// checks it in linear time, however many variants, unlike a `vec!` of conversions.
pub fn string_values(names: &[&str]) -> Vec<Value> {
    names.iter().map(|&name| Value::from(name)).collect()
}

/// The `enum` values of a table of integer discriminants of a `#[repr]` type.
pub fn integer_values<T: Copy + Into<Value>>(discriminants: &[T]) -> Vec<Value> {
    discriminants.iter().map(|&d| d.into()).collect()
}

/// `{"variant": <sub>}` and nothing else, as serde writes a variant of an externally tagged
/// enum.
pub fn new_externally_tagged_enum(variant: &str, sub: Schema) -> Schema {
    let mut object = ObjectValidation::default();
    object.properties.insert(variant.to_owned(), sub);
    object.required.insert(variant.to_owned());
    object.additional_properties = Some(Box::new(false.into()));
    object_schema(object)
}

/// An object schema with nothing else yet: a derived struct's, whose properties it adds.
pub fn new_object() -> SchemaObject {
    SchemaObject {
        instance_type: Some(InstanceType::Object.into()),
        ..Default::default()
    }
}

fn object_schema(object: ObjectValidation) -> Schema {
    SchemaObject {
        instance_type: Some(InstanceType::Object.into()),
        object: Some(Box::new(object)),
        ..Default::default()
    }
    .into()
}

/// An object whose required property `tag` is the string `variant`; the variant's content is
/// flattened into it by the caller.
pub fn new_internally_tagged_enum(tag: &str, variant: &str, deny_unknown_fields: bool) -> Schema {
    let mut object = ObjectValidation::default();
    object.properties.insert(tag.to_owned(), new_unit_enum(variant));
    object.required.insert(tag.to_owned());
    if deny_unknown_fields {
        object.additional_properties = Some(Box::new(false.into()));
    }
    object_schema(object)
}

// The combinations, each a schema object with nothing but its subschema keyword. Derived impls
// and the runtime build them only through these.

/// A schema exactly one of `schemas` satisfies.
pub fn one_of(schemas: Vec<Schema>) -> Schema {
    combination(SubschemaValidation {
        one_of: Some(schemas),
        ..Default::default()
    })
}

/// A schema any one of `schemas` satisfies: the element of a tuple whose elements serde may
/// write in other positions.
pub fn any_of(schemas: Vec<Schema>) -> Schema {
    combination(SubschemaValidation {
        any_of: Some(schemas),
        ..Default::default()
    })
}

/// The choice over an enum's variants that the derive makes at run time (its two contracts in
/// one body): exactly one of `schemas` when `unique`, else any; with none, no value.
pub fn variants(unique: bool, schemas: Vec<Schema>) -> Schema {
    match (schemas.is_empty(), unique) {
        (true, _) => Schema::Bool(false),
        (false, true) => one_of(schemas),
        (false, false) => any_of(schemas),
    }
}

/// A schema every one of `schemas` satisfies.
pub fn all_of(schemas: Vec<Schema>) -> Schema {
    combination(SubschemaValidation {
        all_of: Some(schemas),
        ..Default::default()
    })
}

/// A schema that accepts what `schema` refuses.
pub fn not(schema: Schema) -> Schema {
    combination(SubschemaValidation {
        not: Some(Box::new(schema)),
        ..Default::default()
    })
}

fn combination(subschemas: SubschemaValidation) -> Schema {
    SchemaObject {
        subschemas: Some(Box::new(subschemas)),
        ..Default::default()
    }
    .into()
}

/// The keys of an adjacently tagged enum, `tag` and `content`, and with `deny_unknown_fields`
/// the ban on every other, next to the variants rather than in them: flattened, serde hands the
/// enum those two keys only and takes them, so a flattened map after it does not see them, and
/// the ban is dropped as a flattened struct's is.
pub fn adjacently_tagged_keys(schema: Schema, tag: &str, content: &str, deny_unknown_fields: bool) -> Schema {
    let Schema::Object(mut obj) = schema else {
        return schema;
    };
    let object = obj.object();
    for key in [tag, content] {
        object.properties.entry(key.to_owned()).or_insert(Schema::Bool(true));
    }
    if deny_unknown_fields {
        object.additional_properties = Some(Box::new(false.into()));
    }
    obj.into()
}

/// A string schema that allows only `names`: the tag of an adjacently tagged variant, under any
/// of the names serde reads it as.
pub fn new_string_enum(names: &[&str]) -> Schema {
    SchemaObject {
        instance_type: Some(InstanceType::String.into()),
        enum_values: Some(string_values(names)),
        ..Default::default()
    }
    .into()
}

/// A variant of an adjacently tagged enum: the object of the keys `tag` and `content`, the tag
/// required, the content where `content_required` says.
pub fn new_adjacently_tagged_variant(
    tag: &str,
    tag_schema: Schema,
    content: &str,
    content_schema: Schema,
    content_required: bool,
) -> Schema {
    let mut object = ObjectValidation::default();
    object.properties.insert(tag.to_owned(), tag_schema);
    object.properties.insert(content.to_owned(), content_schema);
    object.required.insert(tag.to_owned());
    if content_required {
        object.required.insert(content.to_owned());
    }
    object_schema(object)
}

/// A string that is none of `known`: the tag serde reads into the `other` variant.
pub fn new_other_tag(known: &[&str]) -> Schema {
    let mut schema = SchemaObject {
        instance_type: Some(InstanceType::String.into()),
        ..Default::default()
    };
    if !known.is_empty() {
        schema.subschemas().not = Some(Box::new(
            SchemaObject {
                enum_values: Some(known.iter().map(|name| Value::from(*name)).collect()),
                ..Default::default()
            }
            .into(),
        ));
    }
    schema.into()
}

/// The `other` variant of an internally tagged enum: an object whose `tag` is none of `known`.
/// Like every unit variant it steps over the other keys.
pub fn new_internally_tagged_other(tag: &str, known: &[&str]) -> Schema {
    let mut object = ObjectValidation::default();
    object.properties.insert(tag.to_owned(), new_other_tag(known));
    object.required.insert(tag.to_owned());
    object_schema(object)
}

/// The content of an internally tagged newtype variant, to be flattened into the tag object.
/// Serde reads a unit there (`()`, a unit struct) from the keys besides the tag, of which there
/// must be none; every other content keeps its schema. The ban on other keys is a closed
/// subschema in `allOf`: merged, it admits the tag (and, with the enum flattened in turn, the
/// container's keys), and it does not look like an externally tagged entry, which a flattened
/// enum opens.
///
/// A reference (the type's own, or that of a newtype struct or `Box` around it) is followed
/// where the definition reads differently here, as an enum of unit variants does; the
/// definition is then inlined (with the annotations next to the reference), or else the
/// reference is kept.
pub fn internally_tagged_newtype_content(schema: Schema, tag: &str, gen: &SchemaGenerator) -> Schema {
    let mut seen = Vec::new();
    let mut current = &schema;
    while let Some(reference) = reference_in(current) {
        match referred_definition(gen, reference, &mut seen) {
            Some(definition) => current = definition,
            // Still being built, or met before: the reference stays.
            None => return schema,
        }
    }
    if std::ptr::eq(current, &schema) {
        return newtype_content_in_map(schema, tag, gen);
    }
    let read_here = newtype_content_in_map(current.clone(), tag, gen);
    if read_here == *current {
        return schema;
    }
    match (read_here, schema) {
        (Schema::Object(mut obj), Schema::Object(wrapper)) => {
            let own = obj.metadata.take();
            obj.metadata = wrapper.metadata;
            crate::flatten::merge_metadata(&mut obj, own);
            obj.into()
        }
        (read_here, _) => read_here,
    }
}

/// The `$ref` a schema is: itself, or the one schema of an `allOf` that only carries
/// annotations besides (as a reference with a description is written).
fn reference_in(schema: &Schema) -> Option<&Schema> {
    let Schema::Object(obj) = schema else {
        return None;
    };
    if obj.is_ref() {
        return Some(schema);
    }
    let all_of = obj.subschemas.as_ref()?.all_of.as_ref()?;
    let [only] = all_of.as_slice() else {
        return None;
    };
    let rest = SchemaObject {
        metadata: None,
        subschemas: None,
        ..obj.clone()
    };
    let sub_rest = SubschemaValidation {
        all_of: None,
        ..(**obj.subschemas.as_ref()?).clone()
    };
    (only.is_ref() && rest == SchemaObject::default() && sub_rest == SubschemaValidation::default()).then_some(only)
}

/// The definition a reference points to, unless it is still being built or was met before.
fn referred_definition<'a>(gen: &'a SchemaGenerator, reference: &Schema, seen: &mut Vec<String>) -> Option<&'a Schema> {
    let Schema::Object(SchemaObject { reference: Some(name), .. }) = reference else {
        return None;
    };
    if seen.contains(name) {
        return None;
    }
    seen.push(name.clone());
    gen.dereference(reference)
}

fn newtype_content_in_map(mut schema: Schema, tag: &str, gen: &SchemaGenerator) -> Schema {
    units_as_no_keys(gen, &mut schema, &mut Vec::new());
    unit_variants_as_entries(&mut schema);
    internally_tagged_content(schema, tag)
}

/// Where content is read from the keys of a map (flattened, or besides an internal tag), serde
/// reads a unit (`()`, a unit struct) from no keys, and writes every unit as none, also an
/// untagged enum's unit variant (or `None` inside one), which it does not read there. A schema
/// of `null` alone becomes an object without keys; written, so do such branches of an untagged
/// enum and of the definitions its branches refer to. The ban on keys is a closed subschema in
/// `allOf`, which admits the container's keys once merged. A definition still being built, or
/// met again inside itself, stays a reference. Returns whether it changed anything.
fn units_as_no_keys(gen: &SchemaGenerator, schema: &mut Schema, seen: &mut Vec<String>) -> bool {
    let Schema::Object(obj) = schema else {
        return false;
    };
    let only_null = obj.instance_type == Some(InstanceType::Null.into())
        && SchemaObject {
            metadata: None,
            instance_type: None,
            ..obj.clone()
        } == SchemaObject::default();
    if only_null {
        obj.instance_type = Some(InstanceType::Object.into());
        let closed = ObjectValidation {
            additional_properties: Some(Box::new(false.into())),
            ..Default::default()
        };
        let closed = SchemaObject {
            object: Some(Box::new(closed)),
            ..Default::default()
        };
        obj.subschemas().all_of.get_or_insert_with(Vec::new).push(closed.into());
        return true;
    }
    let mut changed = false;
    if current_contract() == Contract::Deserialize {
        return false;
    }
    if let Some(sub) = obj.subschemas.as_mut() {
        for list in [&mut sub.any_of, &mut sub.one_of].into_iter().flatten() {
            for branch in list.iter_mut() {
                changed |= branch_units_as_no_keys(gen, branch, seen);
            }
        }
    }
    changed
}

fn branch_units_as_no_keys(gen: &SchemaGenerator, branch: &mut Schema, seen: &mut Vec<String>) -> bool {
    let Schema::Object(SchemaObject { reference: Some(reference), .. }) = branch else {
        return units_as_no_keys(gen, branch, seen);
    };
    if seen.contains(reference) {
        return false;
    }
    let reference = reference.clone();
    let Some(definition) = gen.dereference(branch) else {
        return false;
    };
    let mut definition = definition.clone();
    seen.push(reference);
    let changed = units_as_no_keys(gen, &mut definition, seen);
    seen.pop();
    if changed {
        *branch = definition;
    }
    changed
}

/// The content of an internally tagged variant, to be flattened into the tag object. Serde
/// reads it from the keys besides the tag, which it has taken: a content that requires a key
/// of the tag's name (an enum flattened into a struct variant with the same tag name, a field
/// of that name) never reads, and what the content says of that key's value does not apply to
/// the tag.
pub fn internally_tagged_content(mut schema: Schema, tag: &str) -> Schema {
    without_key(&mut schema, tag);
    schema
}

/// Reduces a schema of an object to what it says of the object without `key`: whatever
/// requires the key holds for no such object. Only the object's own level is looked at (its
/// `allOf`, `anyOf`, `oneOf`, `not`), not the schemas of its properties; a reference is kept.
fn without_key(schema: &mut Schema, key: &str) {
    let Schema::Object(obj) = schema else {
        return;
    };
    if obj.is_ref() {
        return;
    }
    if let Some(object) = obj.object.as_mut() {
        if object.required.contains(key) {
            *schema = Schema::Bool(false);
            return;
        }
        remove_property(&mut object.properties, key);
    }
    let Some(sub) = obj.subschemas.as_mut() else {
        return;
    };
    for list in [&mut sub.all_of, &mut sub.any_of, &mut sub.one_of].into_iter().flatten() {
        list.iter_mut().for_each(|s| without_key(s, key));
    }
    if let Some(not) = sub.not.as_mut() {
        without_key(not, key);
    }
    let never = Schema::Bool(false);
    let unsatisfiable = sub.all_of.as_ref().is_some_and(|list| list.contains(&never))
        || [&sub.any_of, &sub.one_of].into_iter().flatten().any(|list| list.iter().all(|s| *s == never))
        || sub.not.as_deref() == Some(&Schema::Bool(true));
    if unsatisfiable {
        *schema = never;
        return;
    }
    for list in [&mut sub.any_of, &mut sub.one_of].into_iter().flatten() {
        list.retain(|s| *s != never);
    }
    if sub.not.as_deref() == Some(&never) {
        sub.not = None;
    }
}

// Rebuilt rather than `retain`ed: removing from a B-tree would compile all of its rebalancing
// code into the runtime, for this one rare case.
fn remove_property(properties: &mut crate::Map<String, Schema>, key: &str) {
    if !properties.contains_key(key) {
        return;
    }
    for (name, schema) in std::mem::take(properties) {
        if name != key {
            properties.insert(name, schema);
        }
    }
}

/// An externally tagged enum written into a map (flattened, or as an internally tagged newtype
/// variant's content) writes a unit variant as the entry `"Name": null` where, standing alone,
/// it writes the string `"Name"`: the string enumerations among the enum's variants become
/// those entries.
fn unit_variants_as_entries(schema: &mut Schema) {
    let Schema::Object(obj) = schema else {
        return;
    };
    if let Some(names) = unit_variant_names(obj) {
        let null: Schema = SchemaObject {
            instance_type: Some(InstanceType::Null.into()),
            ..Default::default()
        }
        .into();
        let mut entries: Vec<Schema> = names
            .iter()
            .map(|name| new_externally_tagged_enum(name, null.clone()))
            .collect();
        let metadata = obj.metadata.take();
        *obj = if entries.len() == 1 {
            entries.remove(0).into_object()
        } else {
            one_of(entries).into_object()
        };
        obj.metadata = metadata;
        return;
    }
    if let Some(sub) = obj.subschemas.as_mut() {
        for list in [&mut sub.one_of, &mut sub.any_of].into_iter().flatten() {
            list.iter_mut().for_each(unit_variants_as_entries);
        }
    }
}

/// A flattened externally tagged enum takes the first key that names one of its variants and
/// leaves every other key to its container: the variants' entries are not closed, and as more
/// than one may be there, `oneOf` becomes `anyOf`. The names of the enum's own entries (not
/// those inside a variant's object) are added to `taken`.
fn open_variant_entries(schema: &mut Schema, mut taken: Option<&mut Vec<String>>) {
    let Schema::Object(obj) = schema else {
        return;
    };
    let Some(sub) = obj.subschemas.as_mut() else {
        return;
    };
    let mut opened = false;
    for list in [&mut sub.one_of, &mut sub.any_of].into_iter().flatten() {
        for branch in list.iter_mut() {
            if open_entry(branch) {
                opened = true;
                if let (Some(taken), Schema::Object(SchemaObject { object: Some(object), .. })) =
                    (taken.as_deref_mut(), &*branch)
                {
                    taken.extend(object.required.iter().cloned());
                }
            }
            let is_group = matches!(branch, Schema::Object(SchemaObject { object: None, .. }));
            open_variant_entries(branch, if is_group { taken.as_deref_mut() } else { None });
        }
    }
    if opened {
        if let Some(one_of) = sub.one_of.take() {
            sub.any_of = Some(one_of);
        }
    }
}

/// Opens `{"Name": ...}` and nothing else; returns whether it did.
fn open_entry(schema: &mut Schema) -> bool {
    let Schema::Object(SchemaObject {
        object: Some(object),
        ..
    }) = schema
    else {
        return false;
    };
    let single_entry = object.properties.len() == 1
        && object.required.len() == 1
        && object.properties.keys().eq(object.required.iter())
        && object.additional_properties.as_deref() == Some(&Schema::Bool(false));
    if single_entry {
        object.additional_properties = None;
    }
    single_entry
}

/// The names of a schema that is an enumeration of strings and nothing else.
fn unit_variant_names(obj: &SchemaObject) -> Option<Vec<String>> {
    if obj.instance_type != Some(InstanceType::String.into()) {
        return None;
    }
    let names: Vec<String> = obj
        .enum_values
        .as_ref()?
        .iter()
        .map(|v| v.as_str().map(str::to_owned))
        .collect::<Option<_>>()?;
    let rest = SchemaObject {
        metadata: None,
        instance_type: None,
        enum_values: None,
        ..obj.clone()
    };
    (rest == SchemaObject::default()).then_some(names)
}

/// Forwards a method of a transparent type to its field's type, unless that asks the same of
/// the transparent type again (the type contains itself, e.g. through a map of itself): the
/// inner call then answers `reentered()`, which ends the recursion. `type_name` is the
/// transparent type's own `std::any::type_name`.
pub fn transparent_forward<R>(
    method: &'static str,
    type_name: &'static str,
    forward: impl FnOnce() -> R,
    reentered: impl FnOnce() -> R,
) -> R {
    match ActiveForward::enter(method, type_name) {
        Some(_active) => forward(),
        None => reentered(),
    }
}

thread_local! {
    static ACTIVE_FORWARDS: RefCell<Vec<(&'static str, &'static str)>> = const { RefCell::new(Vec::new()) };
}

/// A forward of `transparent_forward` in progress on this thread, until dropped.
struct ActiveForward;

impl ActiveForward {
    /// `None` when the same forward is in progress already.
    fn enter(method: &'static str, type_name: &'static str) -> Option<ActiveForward> {
        let key = (method, type_name);
        ACTIVE_FORWARDS.with(|active| {
            let mut active = active.borrow_mut();
            if active.contains(&key) {
                return None;
            }
            active.push(key);
            Some(ActiveForward)
        })
    }
}

impl Drop for ActiveForward {
    fn drop(&mut self) {
        ACTIVE_FORWARDS.with(|active| active.borrow_mut().pop());
    }
}

/// Whether the content key of an adjacently tagged newtype variant must be there: reading,
/// serde reads a missing content as `None` for an `Option`; writing, it always writes the key.
pub fn adjacent_content_required<T: ?Sized + JsonSchema>() -> bool {
    property_required(false, false, T::_mervolin_private_is_option)
}

/// Whether a property must be there. Reading, serde can do without it when the field has a
/// default or its type reads a missing field as `None` (and the field is not marked required).
/// Writing, serde writes every field it does not skip, an empty `Option` as `null`: for the
/// serialize side the derive passes as `has_default` whether the field may be skipped.
/// `is_option` is the field type's `_mervolin_private_is_option`.
fn property_required(has_default: bool, required: bool, is_option: fn() -> bool) -> bool {
    match crate::generator::current_contract() {
        Contract::Deserialize => !has_default && (required || !is_option()),
        Contract::Serialize => !has_default,
    }
}

// The generic helpers below only pass on what depends on the type (as function pointers, called
// where the work needs them), so that each compiles to a call of one shared body.

/// Adds the property `key` with `schema` (a field's schema with metadata or validation), required
/// as `property_required` says.
pub fn insert_object_property_schema<T: ?Sized + JsonSchema>(
    obj: &mut ObjectValidation,
    key: &str,
    has_default: bool,
    required: bool,
    schema: Schema,
) {
    insert_property(obj, key, has_default, required, schema, T::_mervolin_private_is_option)
}

fn insert_property(
    obj: &mut ObjectValidation,
    key: &str,
    has_default: bool,
    required: bool,
    schema: Schema,
    is_option: fn() -> bool,
) {
    obj.properties.insert(key.to_owned(), schema);
    if property_required(has_default, required, is_option) {
        obj.required.insert(key.to_owned());
    }
}

/// Adds the property `key` with the schema `subschema_for::<T>()` gives, required as
/// `property_required` says: a field's property as most are, one generic shim for both calls.
pub fn insert_object_property<T: ?Sized + JsonSchema>(
    gen: &mut SchemaGenerator,
    obj: &mut ObjectValidation,
    key: &str,
    has_default: bool,
    required: bool,
) {
    use crate::generator::{type_fns, TypeFns};
    insert_subschema(gen, obj, key, has_default, required, &type_fns!(T), T::_mervolin_private_is_option)
}

fn insert_subschema(
    gen: &mut SchemaGenerator,
    obj: &mut ObjectValidation,
    key: &str,
    has_default: bool,
    required: bool,
    ty: &crate::generator::TypeFns,
    is_option: fn() -> bool,
) {
    let schema = gen.subschema_of(ty);
    insert_property(obj, key, has_default, required, schema, is_option)
}

/// Adds a field that serde reads under any one of `names` (the name it writes first): each is
/// a property with the field's schema. Returns the rule over the names, for
/// [`add_alias_rules`]: serde refuses two of them together and, unless it can do without the
/// field (see `property_required`), requires one.
pub fn insert_aliased_object_property<T: ?Sized + JsonSchema>(
    obj: &mut ObjectValidation,
    names: &[&str],
    has_default: bool,
    required: bool,
    schema: Schema,
) -> Schema {
    insert_aliased_property(obj, names, has_default, required, schema, T::_mervolin_private_is_option)
}

fn insert_aliased_property(
    obj: &mut ObjectValidation,
    names: &[&str],
    has_default: bool,
    required: bool,
    schema: Schema,
    is_option: fn() -> bool,
) -> Schema {
    for name in names {
        obj.properties.insert((*name).to_owned(), schema.clone());
    }
    let present = |name: &str| {
        let mut object = ObjectValidation::default();
        object.required.insert(name.to_owned());
        Schema::Object(SchemaObject {
            object: Some(Box::new(object)),
            ..Default::default()
        })
    };
    let mut one_of: Vec<Schema> = names.iter().map(|name| present(name)).collect();
    // The same condition as `insert_object_property`'s, negated: serde can do without it.
    let may_be_missing = !property_required(has_default, required, is_option);
    if may_be_missing {
        one_of.push(no_property_of(&names.iter().map(|n| (*n).to_owned()).collect::<Vec<_>>()));
    }
    self::one_of(one_of)
}

/// The rule of a field serde never reads, as every name of it is an earlier field's: serde
/// reads the object only where it can do without the field (see `property_required`).
pub fn unread_field<T: ?Sized + JsonSchema>(has_default: bool, required: bool) -> Schema {
    Schema::Bool(!property_required(has_default, required, T::_mervolin_private_is_option))
}

/// Adds the rules of the aliased fields to a struct's schema.
pub fn add_alias_rules(schema: &mut SchemaObject, rules: Vec<Schema>) {
    if !rules.is_empty() {
        schema.subschemas().all_of.get_or_insert_with(Vec::new).extend(rules);
    }
}

/// The inline schema of a flattened field of type `T`, to be merged into its container. For an
/// optional field (`Option<..>` not marked required) serde accepts the content being absent, so
/// nothing in it is required.
pub fn json_schema_for_flatten<T: ?Sized + JsonSchema>(
    gen: &mut SchemaGenerator,
    required: bool,
) -> Schema {
    let schema = gen.inline_non_optional_schema_for::<T>();
    let takes_keys = T::_mervolin_private_flatten_takes_keys();
    schema_for_flatten(gen, schema, T::_mervolin_private_is_option(), takes_keys, required)
}

fn schema_for_flatten(
    gen: &mut SchemaGenerator,
    mut schema: Schema,
    is_option: bool,
    takes_keys: bool,
    required: bool,
) -> Schema {
    // A `$ref` cannot be merged into the container; use the definition it points to.
    if let Some(definition) = gen.dereference(&schema) {
        schema = definition.clone();
    }
    if let Schema::Object(SchemaObject { subschemas: Some(_), .. }) = &schema {
        // Only the branches: a flattened unit reads whatever the keys.
        units_as_no_keys(gen, &mut schema, &mut Vec::new());
    }
    unit_variants_as_entries(&mut schema);
    if takes_keys {
        let mut taken = Vec::new();
        open_variant_entries(&mut schema, Some(&mut taken));
        take_keys(&mut schema, taken);
    }
    inline_variant_references(gen, &mut schema, &mut Vec::new());
    // A flattened struct only ever sees its own keys, so its
    // `deny_unknown_fields` must not close the container.
    if let Schema::Object(obj) = &mut schema {
        if let Some(object) = obj.object.as_mut() {
            if matches!(object.additional_properties.as_deref(), Some(Schema::Bool(false))) {
                object.additional_properties = None;
            }
        }
    }
    if !takes_keys && crate::generator::current_contract() == Contract::Deserialize {
        leave_keys(&mut schema);
    }
    if is_option && !required {
        // The definition is still being built (the type reaches itself through this field):
        // its required names cannot be cleared, so the content may also be anything serde
        // reads as `None`.
        if schema.is_ref() {
            return any_of(vec![schema, Schema::Bool(true)]);
        }
        if let Schema::Object(obj) = &mut schema {
            if let Some(object) = obj.object.as_mut() {
                object.required.clear();
            }
            // Subschemas (an enum's variants) apply to the whole container: let them also pass
            // when none of the variants' keys is there.
            if let Some(sub) = obj.subschemas.take() {
                let absent = no_property_of(&required_by_variants(&sub));
                obj.subschemas().any_of = Some(vec![combination(*sub), absent]);
            }
        }
    }
    schema
}

/// Serde reads a flattened struct that flattens in turn as a map, taking none of the keys: its
/// object rules move into `allOf`, where its properties are not the container's (which are the
/// keys taken) and so stay unknown to the container's `deny_unknown_fields` and seen by the
/// maps and enums flattened after it.
fn leave_keys(schema: &mut Schema) {
    let Schema::Object(obj) = schema else {
        return;
    };
    if obj.object.as_ref().map_or(true, |object| object.properties.is_empty()) {
        return;
    }
    let rules = SchemaObject {
        object: obj.object.take(),
        ..Default::default()
    };
    obj.subschemas().all_of.get_or_insert_with(Vec::new).push(rules.into());
}

/// Serde hands a flattened externally tagged enum its entry, which the fields flattened after
/// it no longer see: named among the properties, the key is exempt from a later flattened
/// map's rule for the other keys (and, for a map before the enum, gets that map's value schema
/// when merged).
fn take_keys(schema: &mut Schema, keys: Vec<String>) {
    let Schema::Object(obj) = schema else {
        return;
    };
    if keys.is_empty() {
        return;
    }
    let object = obj.object();
    for key in keys {
        object.properties.entry(key).or_insert(Schema::Bool(true));
    }
}

/// A flattened untagged enum hands the keys its container does not take to the type of a
/// newtype variant, whose branch refers to that type's definition: inlined, the definition
/// admits the container's keys when merged, and an externally tagged enum there writes its unit
/// variants as entries. It reads exactly one entry, so its entries stay closed. A definition
/// still being built, or met again inside itself, stays a reference.
fn inline_variant_references(gen: &SchemaGenerator, schema: &mut Schema, seen: &mut Vec<String>) {
    let Schema::Object(obj) = schema else {
        return;
    };
    let Some(sub) = obj.subschemas.as_mut() else {
        return;
    };
    for list in [&mut sub.one_of, &mut sub.any_of].into_iter().flatten() {
        for branch in list.iter_mut() {
            let Schema::Object(SchemaObject { reference: Some(reference), .. }) = branch else {
                inline_variant_references(gen, branch, seen);
                continue;
            };
            if seen.contains(reference) {
                continue;
            }
            let reference = reference.clone();
            let Some(definition) = gen.dereference(branch) else {
                continue;
            };
            let mut definition = definition.clone();
            unit_variants_as_entries(&mut definition);
            seen.push(reference);
            inline_variant_references(gen, &mut definition, seen);
            seen.pop();
            *branch = definition;
        }
    }
}

/// The schema of a struct with `deny_unknown_fields` and flattened fields: serde refuses the
/// keys that neither the struct nor one of its flattened fields takes. The rule is a closed
/// subschema in `allOf`, where it survives the struct being flattened in turn (and admits the
/// outer container's keys then). A flattened map reads the keys without taking them, so they
/// stay unknown; so does an internally tagged or untagged enum, whose variants' keys are in
/// its subschemas: such an enum never reads there. The keys taken are the properties: the
/// struct's own, those of flattened structs, an externally tagged enum's entries, an adjacently
/// tagged enum's two keys.
///
/// What serde writes is closed alike, but for the entries of a flattened map: those it writes,
/// and with every key of a flattened enum's variants.
pub fn deny_unknown_fields_with_flatten(schema: Schema) -> Schema {
    let Schema::Object(mut obj) = schema else {
        return schema;
    };
    let map_flattened = obj
        .object
        .as_ref()
        .and_then(|o| o.additional_properties.as_deref())
        .is_some_and(|extra| *extra != Schema::Bool(false));
    if map_flattened && crate::generator::current_contract() == Contract::Serialize {
        return obj.into();
    }
    let keys = match crate::generator::current_contract() {
        Contract::Deserialize => crate::flatten::property_names(&obj),
        Contract::Serialize => known_keys(&obj),
    };
    let mut closed = ObjectValidation::default();
    for key in keys {
        closed.properties.insert(key, Schema::Bool(true));
    }
    closed.additional_properties = Some(Box::new(false.into()));
    let closed = SchemaObject {
        object: Some(Box::new(closed)),
        ..Default::default()
    };
    obj.subschemas().all_of.get_or_insert_with(Vec::new).push(closed.into());
    obj.into()
}

/// The property names of the schemas in an object schema's `allOf`, `anyOf` and `oneOf` (the
/// variants of a flattened enum), and of theirs, in order.
pub(crate) fn subschema_keys(obj: &SchemaObject) -> Vec<String> {
    let own = crate::flatten::property_names(obj);
    known_keys(obj).into_iter().filter(|key| !own.contains(key)).collect()
}

/// The property names of an object schema and of the schemas in its `allOf`, `anyOf` and
/// `oneOf` (the variants of a flattened enum), in order.
fn known_keys(obj: &SchemaObject) -> Vec<String> {
    let mut keys: Vec<String> = Vec::new();
    let mut add = |key: &String| {
        if !keys.contains(key) {
            keys.push(key.clone());
        }
    };
    let mut stack = vec![obj];
    while let Some(obj) = stack.pop() {
        if let Some(object) = &obj.object {
            object.properties.keys().for_each(&mut add);
        }
        if let Some(sub) = &obj.subschemas {
            for list in [&sub.all_of, &sub.any_of, &sub.one_of].into_iter().flatten() {
                for schema in list {
                    if let Schema::Object(inner) = schema {
                        stack.push(inner);
                    }
                }
            }
        }
    }
    keys
}

fn required_by_variants(sub: &SubschemaValidation) -> Vec<String> {
    let mut keys = Vec::new();
    for list in [&sub.one_of, &sub.any_of, &sub.all_of].into_iter().flatten() {
        for variant in list {
            if let Schema::Object(SchemaObject {
                object: Some(object),
                ..
            }) = variant
            {
                keys.extend(object.required.iter().cloned());
            }
        }
    }
    keys
}

/// A schema accepting objects that have none of `keys`.
fn no_property_of(keys: &[String]) -> Schema {
    if keys.is_empty() {
        return Schema::Bool(true);
    }
    let any_present = keys
        .iter()
        .map(|key| {
            let mut object = ObjectValidation::default();
            object.required.insert(key.clone());
            Schema::Object(SchemaObject {
                object: Some(Box::new(object)),
                ..Default::default()
            })
        })
        .collect();
    not(any_of(any_present))
}

/// The metadata setters of derived schemas. Each returns the annotated schema; a `$ref` is
/// wrapped in `allOf` first, since draft-07 ignores keywords next to `$ref`.
pub mod metadata {
    use super::keywords::annotatable;
    use crate::schema::Schema;
    use serde_json::Value;

    /// Sets `title`.
    pub fn add_title(schema: Schema, title: impl Into<String>) -> Schema {
        set_title(schema, title.into())
    }

    // The generic setters only convert their arguments: the rest is compiled once.
    fn set_title(schema: Schema, title: String) -> Schema {
        if title.is_empty() {
            return schema;
        }
        let mut obj = annotatable(schema);
        obj.metadata().title = Some(title);
        obj.into()
    }

    /// Sets `description`.
    pub fn add_description(schema: Schema, description: impl Into<String>) -> Schema {
        set_description(schema, description.into())
    }

    fn set_description(schema: Schema, description: String) -> Schema {
        if description.is_empty() {
            return schema;
        }
        let mut obj = annotatable(schema);
        obj.metadata().description = Some(description);
        obj.into()
    }

    /// Sets `deprecated` when `deprecated` is true.
    pub fn add_deprecated(schema: Schema, deprecated: bool) -> Schema {
        if !deprecated {
            return schema;
        }
        let mut obj = annotatable(schema);
        obj.metadata().deprecated = true;
        obj.into()
    }

    /// Sets `readOnly` when `read_only` is true.
    pub fn add_read_only(schema: Schema, read_only: bool) -> Schema {
        if !read_only {
            return schema;
        }
        let mut obj = annotatable(schema);
        obj.metadata().read_only = true;
        obj.into()
    }

    /// Sets `writeOnly` when `write_only` is true.
    pub fn add_write_only(schema: Schema, write_only: bool) -> Schema {
        if !write_only {
            return schema;
        }
        let mut obj = annotatable(schema);
        obj.metadata().write_only = true;
        obj.into()
    }

    /// Appends to `examples`.
    pub fn add_examples(schema: Schema, examples: impl IntoIterator<Item = Value>) -> Schema {
        append_examples(schema, examples.into_iter().collect())
    }

    fn append_examples(schema: Schema, examples: Vec<Value>) -> Schema {
        if examples.is_empty() {
            return schema;
        }
        let mut obj = annotatable(schema);
        obj.metadata().examples.extend(examples);
        obj.into()
    }

    /// Sets `default`; `None` states no default.
    pub fn add_default(schema: Schema, default: Option<Value>) -> Schema {
        match default {
            None => schema,
            Some(_) => {
                let mut obj = annotatable(schema);
                obj.metadata().default = default;
                obj.into()
            }
        }
    }
}

/// The wrapper of `_mervolin_default_to_value!`: a field type's `Default::default()`, whose JSON
/// is known without serializing it for the standard types serde writes as a constant then (an
/// empty sequence or map, `None`, zero, `false`, an empty string). The tiers are chosen by
/// autoref, most specific first: [`ConstantDefault`], then [`SerializedDefault`], then
/// [`MaybeSerializeFallback`]-like [`NoDefault`].
pub struct TypeDefault<T>(pub T);

/// The first tier: the JSON of `T::default()` as a constant. Only for `Serialize` types, as the
/// other tiers would give none without it.
pub trait ConstantDefault {
    /// The JSON serde writes for the type's default.
    fn default_to_value(&self) -> Option<Value>;
}

macro_rules! constant_defaults {
    ($($json:expr => [$(<$($param:ident),*> $ty:ty),* $(,)?]),* $(,)?) => {$($(
        impl<$($param),*> ConstantDefault for &&TypeDefault<$ty>
        where
            $ty: serde::Serialize,
        {
            fn default_to_value(&self) -> Option<Value> {
                Some($json)
            }
        }
        impl<$($param),*> ConstantDefault for &&DefaultOf<$ty>
        where
            $ty: serde::Serialize,
        {
            fn default_to_value(&self) -> Option<Value> {
                Some($json)
            }
        }
    )*)*};
}

// The sequences and maps above all, whose element types would otherwise each get a serializer.
constant_defaults! {
    Value::Array(Vec::new()) => [
        <T> Vec<T>,
        <T> std::collections::VecDeque<T>,
        <T> std::collections::LinkedList<T>,
        <T> std::collections::BinaryHeap<T>,
        <T> std::collections::BTreeSet<T>,
        <T, H> std::collections::HashSet<T, H>,
    ],
    Value::Object(serde_json::Map::new()) => [
        <K, V> std::collections::BTreeMap<K, V>,
        <K, V, H> std::collections::HashMap<K, V, H>,
    ],
    Value::Null => [<T> Option<T>, <> ()],
    Value::Bool(false) => [<> bool],
    Value::String(String::new()) => [<> String],
    Value::from(0u8) => [<> u8, <> u16, <> u32, <> u64, <> usize, <> i8, <> i16, <> i32, <> i64, <> isize],
}

/// The second tier: `T::default()` serialized.
pub trait SerializedDefault {
    /// The value as JSON, `None` when serializing fails.
    fn default_to_value(&self) -> Option<Value>;
}

impl<T: serde::Serialize> SerializedDefault for &TypeDefault<T> {
    fn default_to_value(&self) -> Option<Value> {
        serde_json::value::to_value(&self.0).ok()
    }
}

/// The last tier, for types without `Serialize`: no default is stated.
pub trait NoDefault {
    /// Always `None`.
    fn default_to_value(&self) -> Option<Value>;
}

impl<T> NoDefault for TypeDefault<T> {
    fn default_to_value(&self) -> Option<Value> {
        None
    }
}

/// The wrapper of `_mervolin_type_default_to_value!`: a field type's `Default::default()` not yet
/// made. Its tiers are [`TypeDefault`]'s, and the constant one makes no value: a type's default
/// made only to be dropped would compile the drop of everything the type holds.
pub struct DefaultOf<T>(pub std::marker::PhantomData<fn() -> T>);

impl<T: serde::Serialize + Default> SerializedDefault for &DefaultOf<T> {
    fn default_to_value(&self) -> Option<Value> {
        serde_json::value::to_value(T::default()).ok()
    }
}

// `Default` bounds the last tier too, so that a field type without a default is an error, as it
// is where the value is made.
impl<T: Default> NoDefault for DefaultOf<T> {
    fn default_to_value(&self) -> Option<Value> {
        None
    }
}

/// The wrapper of `_mervolin_maybe_to_value!`.
pub struct MaybeSerialize<T>(pub T);

impl<T: serde::Serialize> MaybeSerialize<T> {
    /// The value as JSON, `None` when serializing fails.
    pub fn maybe_to_value(self) -> Option<Value> {
        serde_json::value::to_value(self.0).ok()
    }
}

/// Chosen by `_mervolin_maybe_to_value!` only when `T` does not implement `Serialize`.
pub trait MaybeSerializeFallback {
    /// Always `None`.
    fn maybe_to_value(self) -> Option<Value>;
}

impl<T> MaybeSerializeFallback for MaybeSerialize<T> {
    fn maybe_to_value(self) -> Option<Value> {
        None
    }
}

#[cfg(test)]
mod tests {
    use serde_json::Value;
    use std::collections::{BTreeMap, BTreeSet, BinaryHeap, HashMap, HashSet, LinkedList, VecDeque};

    // A type without `Serialize`: no default is stated for it, in a collection neither.
    #[derive(Default, PartialEq, Eq, PartialOrd, Ord, Hash)]
    struct Opaque;

    #[test]
    fn constant_defaults_are_what_serde_writes() {
        fn written<T: serde::Serialize + Default>() -> Option<Value> {
            serde_json::to_value(T::default()).ok()
        }
        macro_rules! check {
            ($($ty:ty),* $(,)?) => {$(
                assert_eq!(crate::_mervolin_default_to_value!(<$ty>::default()), written::<$ty>(), stringify!($ty));
                assert_eq!(crate::_mervolin_type_default_to_value!($ty), written::<$ty>(), stringify!($ty));
            )*};
        }
        check!(
            Vec<(u8, String)>, VecDeque<u8>, LinkedList<u8>, BinaryHeap<u8>, BTreeSet<String>, HashSet<u8>,
            BTreeMap<String, Vec<u8>>, BTreeMap<u32, u8>, HashMap<String, u8>, Option<Vec<u8>>, Option<Option<u8>>, (),
            bool, String, u8, u16, u32, u64, usize, i8, i16, i32, i64, isize,
            // Not a constant: serialized.
            [u8; 2], f32, f64, char, (u8, bool),
        );
        macro_rules! none {
            ($($ty:ty),* $(,)?) => {$(
                assert_eq!(crate::_mervolin_default_to_value!(<$ty>::default()), None, stringify!($ty));
                assert_eq!(crate::_mervolin_type_default_to_value!($ty), None, stringify!($ty));
            )*};
        }
        none!(Opaque, Vec<Opaque>, Option<Opaque>, BTreeMap<String, Opaque>, BTreeSet<Opaque>);
        // Inside generic code whose parameter is not bound by `Serialize`, as a derived impl of
        // a generic type is: none either.
        fn generic<T: Default>() -> Option<Value> {
            crate::_mervolin_default_to_value!(<Vec<T>>::default())
        }
        assert_eq!(generic::<u8>(), None);
        fn generic_type<T: Default>() -> Option<Value> {
            crate::_mervolin_type_default_to_value!(Vec<T>)
        }
        assert_eq!(generic_type::<u8>(), None);
    }
}
