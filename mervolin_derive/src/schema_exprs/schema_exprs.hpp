// Schema expressions: the code that, in the body of the generated
// `json_schema`, builds the schema of the type. Inside it `__gen` names the
// method's `&mut mervolin::generator::SchemaGenerator`.
//
// Hygiene, for every template of the derive: the locals it binds have names
// no user writes (`__gen`, `__schema_object`, ...; macro_rules-like mixed-site
// spans would not do, since an identifier pattern still resolves to a const or
// unit struct of the user's scope), and every path it names is absolute
// (`::std::option::Option::Some`) or goes through the runtime crate
// (`mervolin::...`), so that no name of the user's scope changes its meaning.
// Absolute paths start at `::std`, which every edition resolves (2015 takes
// `::core` for a module of the crate root). The user's own paths are used as
// written.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/container.hpp"
#include "syntax/error.hpp"

namespace mv::schema_exprs {

// The type whose schema stands for a field (or variant), and the definition
// of a generated wrapper type that must be in scope where that type is named.
struct SchemaType {
    TokenStream ty;
    std::optional<TokenStream> type_def;
};

SchemaType type_for_field_schema(const model::Field& field);
SchemaType type_for_schema(const own_attrs::WithAttr& with);

// The schema of a non-transparent container, with its metadata applied.
TokenStream expr_for_container(const model::Container& cont);
// The same without the container's metadata.
TokenStream expr_for_container_body(const model::Container& cont);
// The schema of a container serde writes otherwise than it reads: the one
// the generator's contract asks for, each side's expression whole (for
// sides whose metadata differs).
TokenStream expr_by_contract(TokenStream serialize, TokenStream deserialize);
// The schema of a container whose sides differ, for both contracts: one body
// with a choice only where the sides differ (a named struct's fields, an
// enum's variants, differing literals), the metadata written once.
TokenStream expr_for_container_by_contract(const model::Container& cont);
// The local that holds whether the generator describes the serialize side.
TokenTree serialize_flag();
// One expression of the two sides' alike ones: the one, the two merged with a
// choice of the literals that differ, or else `if __serialize { .. } else { .. }`.
TokenStream either_side(TokenStream serialize, TokenStream deserialize);
// `{ let __serialize = ..; body }` when the body asks for the flag.
TokenStream with_serialize_flag(TokenStream body);

TokenStream expr_for_unit_struct();
TokenStream expr_for_newtype_struct(const model::Field& field);
// A tuple struct or tuple variant (which has no container default).
TokenStream expr_for_tuple_struct(const std::vector<model::Field>& fields, bool container_has_default = false);
// The container's generics and type as its impl names them: what code moved
// out of `json_schema` into a function of its own declares again.
struct ImplGenerics {
    TokenStream params;        // `<'a, T: Bound>`, or nothing
    TokenStream where_clause;  // `where ...`, or nothing
    TokenStream self_type;     // `Name<'a, T>`
};
ImplGenerics impl_generics_of(const model::Container& cont);

// A named-field struct (or struct variant: no container default). Given the
// impl's generics, a struct of many fields builds its properties in nested
// functions of a bounded size, so that rustc checks them in linear time.
TokenStream expr_for_struct(const std::vector<model::Field>& fields, const serde_view::Default& container_default,
                            bool deny_unknown_fields, const ImplGenerics* generics = nullptr);
// The same struct's two sides (the fields of each side's model) in one body,
// each field's statement shared where the sides agree; absent when the
// sides' flattened fields differ.
std::optional<TokenStream> expr_for_struct_by_contract(const std::vector<model::Field>& serialize,
                                                       const std::vector<model::Field>& deserialize,
                                                       const serde_view::Default& container_default,
                                                       bool deny_unknown_fields, const ImplGenerics& generics);
TokenStream expr_for_enum(const std::vector<model::Variant>& variants, const serde_view::ContainerAttrs& attrs);

// One field standing alone (newtype and tuple positions); `allow_ref` lets
// the generator answer with a reference to a shared definition.
TokenStream expr_for_field(const model::Field& field, bool allow_ref);
// One field where serde reads an `Option` only as `Some`: inline, an `Option`'s
// schema is its inner type's.
TokenStream expr_for_non_optional_field(const model::Field& field);

// `mervolin::schema::Schema::Object(mervolin::schema::SchemaObject { #properties ..Default::default() })`
TokenStream schema_object(TokenStream properties);
// `{ #type_def #expr }` when there is a definition.
void prepend_type_def(std::optional<TokenStream> type_def, TokenStream& expr);

// The schema of a `JsonSchema_repr` enum; fails for a missing repr, a struct,
// or a variant with fields.
Result<TokenStream> expr_for_repr(const model::Container& cont);

// How a schema expression asks the generator for a type's schema: by
// `subschema_for` (a reference to a shared definition where the type has
// one), inline (`json_schema`), or inline with an `Option` read as `Some`.
enum class SchemaOf { Reference, Inline, NonOptional };
// `#gen.subschema_for::<#ty>()`, `<#ty as mervolin::JsonSchema>::json_schema(#gen)`
// or the non-optional form, its tokens spanned by `span`.
TokenStream schema_of(SchemaOf how, TokenStream ty, Span span = call_site);

// The generator parameter of the generated method.
TokenTree gen_ident();
// The one list of lints every impl the derive writes allows.
TokenStream lint_allows();
// `true` or `false`, for the flags a template passes to the runtime.
TokenTree bool_literal(bool value);

// ---- Enums ------------------------------------------------------------------
// Every generator below takes the variants serde reads (those it skips when
// deserializing already dropped), in declaration order.

// An enum's schema before the choice over its variants: one schema per
// variant (and per name it is read under), each with the variant it stands
// for, in the order the choice lists them.
struct VariantSchemas {
    struct Element {
        const model::Variant* variant;  // null for the folded unit variants
        TokenStream schema;
    };
    std::vector<Element> elements;
    bool unique = true;  // `oneOf`, else `anyOf`
    bool alone = false;  // the one element is the schema, without a choice
};
// `one_of`/`any_of` over the elements, or the one standing alone.
TokenStream render_variant_schemas(VariantSchemas schemas);

VariantSchemas external_variant_schemas(const std::vector<const model::Variant*>& variants, bool deny_unknown_fields);
VariantSchemas internal_variant_schemas(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                        bool deny_unknown_fields);
VariantSchemas adjacent_variant_schemas(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                        std::string_view content, bool deny_unknown_fields);
VariantSchemas untagged_variant_schemas(const std::vector<const model::Variant*>& variants, bool deny_unknown_fields);
// The keys of an adjacently tagged enum, around the choice over its variants.
TokenStream with_adjacent_keys(TokenStream schema, std::string_view tag, std::string_view content,
                               bool deny_unknown_fields);
// The variants of an enum that serde reads (or, on the serialize side, writes).
std::vector<const model::Variant*> variants_of_side(const std::vector<model::Variant>& variants);

// Serde's default representation: `{"Name": content}`, plain unit variants
// folded into one string enumeration.
TokenStream expr_for_external_tagged_enum(const std::vector<const model::Variant*>& variants,
                                          bool deny_unknown_fields);
// `{"tag": "Name", ...content}`.
TokenStream expr_for_internal_tagged_enum(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                          bool deny_unknown_fields);
// `{"tag": "Name", "content": content}`.
TokenStream expr_for_adjacent_tagged_enum(const std::vector<const model::Variant*>& variants, std::string_view tag,
                                          std::string_view content, bool deny_unknown_fields);
// The content alone, whichever variant it is.
TokenStream expr_for_untagged_enum(const std::vector<const model::Variant*>& variants, bool deny_unknown_fields);

// A variant's content without any tag; no metadata applied.
TokenStream expr_for_untagged_enum_variant(const model::Variant& variant, bool deny_unknown_fields);
// A variant's content as it is merged into the tag object of an internally
// tagged enum: always inline; absent for a unit variant without `with`.
std::optional<TokenStream> expr_for_untagged_enum_variant_for_flatten(const model::Variant& variant,
                                                                      bool deny_unknown_fields);
// `one_of` the schemas when `unique`, else `any_of`.
TokenStream variant_subschemas(bool unique, std::vector<TokenStream> schemas);

// No two variants share a deserialize name (aliases included).
bool variant_names_unique(const std::vector<const model::Variant*>& variants);
// Every name serde reads the variant under, the one it writes first.
List<std::string_view> variant_read_names(const model::Variant& variant);
// The `other` variant: serde reads it for any tag the others do not name.
bool is_other_variant(const model::Variant& variant);
// The names of the variants other than the `other` one, as string literals.
std::vector<TokenStream> names_besides_other(const std::vector<const model::Variant*>& variants);
// The span of a variant as written: its first token after the attributes.
Span variant_span(const model::Variant& variant);

// ---- Validation -------------------------------------------------------------

// One instance type's part of a schema's validation: the instance types that
// have it (two for numbers) and the `SchemaObject` method that gives it.
struct ValidationPart {
    std::string_view instance_type;
    std::string_view also_type;  // empty for one type
    std::string_view accessor;
};
inline constexpr ValidationPart ARRAY_PART{"Array", "", "array"};
inline constexpr ValidationPart NUMBER_PART{"Integer", "Number", "number"};
inline constexpr ValidationPart OBJECT_PART{"Object", "", "object"};
inline constexpr ValidationPart STRING_PART{"String", "", "string"};

// `statements` run on the part where the schema admits its instance type;
// nothing for no statements.
std::optional<TokenStream> wrap_validation(const ValidationPart& part, std::vector<TokenStream> statements);
// The statements that apply a validation set to a local `schema`; nothing
// when there is nothing to apply (`required` is not applied here).
std::optional<TokenStream> validation_statements(const own_attrs::ValidationAttrs& set);
// Wraps a field's schema expression in the code that applies the set;
// leaves it as it is when there is nothing to apply.
void apply_validation(const own_attrs::ValidationAttrs& set, TokenStream& expr);

}  // namespace mv::schema_exprs
