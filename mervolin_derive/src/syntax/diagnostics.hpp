// Every message the derive reports, declared once by name, by the layer that
// reports it; call sites use the name and fill the `{}` marks in order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace mv::diag {

// A message template held as a constant. A mark is exactly `{` followed at once by `}`: it has no
// index, name or format specifier, so the order of the marks in the text fixes the order of the
// arguments.
struct Diagnostic {
    // Must point to a NUL-terminated string, since format turns it into a string_view, which finds
    // its length by scanning for the NUL. The literals below live for the whole program, so
    // copying a Diagnostic copies just a pointer.
    const char* text;
};

// The text with each `{}` replaced by the next argument.
std::string format(Diagnostic d, std::initializer_list<std::string_view> args = {});

// ---- The parser ----
inline constexpr Diagnostic expected_token{"expected {}"};
// Takes the same argument as expected_token, for the case where no token is left to point at.
inline constexpr Diagnostic expected_at_end{"unexpected end of input, expected {}"};
inline constexpr Diagnostic unexpected_token{"unexpected token"};
inline constexpr Diagnostic unexpected_end{"unexpected end of input"};
// The backticks belong to the template, so the argument is the bare keyword: `fn` gives "expected
// identifier, found keyword `fn`". In expected_token the mark stands bare, and any quoting has to
// come with the argument.
inline constexpr Diagnostic keyword_not_identifier{"expected identifier, found keyword `{}`"};
inline constexpr Diagnostic keyword_not_type{"expected type, found keyword `{}`"};
inline constexpr Diagnostic keyword_not_expression{"expected an expression, found keyword `{}`"};
inline constexpr Diagnostic chained_comparison{"comparison operators cannot be chained"};
inline constexpr Diagnostic inner_attribute{"an inner attribute is not permitted in this context"};
// The mark stands inside `#[...]`, so the argument is the attribute's name alone, and `(...)` is
// literal text: "serde" ends the message with #[serde(...)].
inline constexpr Diagnostic expected_parentheses{"expected parentheses: #[{}(...)]"};
inline constexpr Diagnostic expected_attribute_arguments{"expected attribute arguments in parentheses: #[{}(...)]"};

// ---- Items and values, for every reader ----
inline constexpr Diagnostic did_you_mean{"; help: did you mean `{}`?"};
// Three arguments in reading order: "serde", "rename", "rename" give "expected serde rename
// attribute to be a string: `rename = "..."`". Marks cannot refer back to an earlier argument, so
// a repeated name is passed twice.
inline constexpr Diagnostic expected_string{"expected {} {} attribute to be a string: `{} = \"...\"`"};

// ---- serde's keywords ----
inline constexpr Diagnostic duplicate_serde_attribute{"duplicate serde attribute `{}`"};
// The first argument is printed bare and the second in backticks: "field" and "foo" give "unknown
// serde field attribute `foo`".
inline constexpr Diagnostic unknown_serde_attribute{"unknown serde {} attribute `{}`"};
inline constexpr Diagnostic unexpected_suffix{"unexpected suffix `{}` on string literal"};
inline constexpr Diagnostic failed_to_parse_path{"failed to parse path: {}"};
inline constexpr Diagnostic failed_to_parse_type{"failed to parse type: {} = {}"};
// Both marks take the keyword, once as a plain word and once as the head of the expected form.
inline constexpr Diagnostic malformed_ser_de{
    "malformed {} attribute, expected `{}(serialize = ..., deserialize = ...)`"};
inline constexpr Diagnostic rename_all_fields_not_enum{"#[serde(rename_all_fields)] can only be used on enums"};
inline constexpr Diagnostic untagged_not_enum{"#[serde(untagged)] can only be used on enums"};
inline constexpr Diagnostic tag_not_enum_or_struct{
    "#[serde(tag = \"...\")] can only be used on enums and structs with named fields"};
inline constexpr Diagnostic content_not_enum{"#[serde(content = \"...\")] can only be used on enums"};
inline constexpr Diagnostic default_path_not_struct{"#[serde(default = \"...\")] can only be used on structs"};
inline constexpr Diagnostic default_path_unit_struct{
    "#[serde(default = \"...\")] can only be used on structs that have fields"};
inline constexpr Diagnostic default_not_struct{"#[serde(default)] can only be used on structs"};
inline constexpr Diagnostic default_unit_struct{"#[serde(default)] can only be used on structs that have fields"};
inline constexpr Diagnostic content_without_tag{"#[serde(tag = \"...\", content = \"...\")] must be used together"};
inline constexpr Diagnostic tag_on_tuple_variant{"#[serde(tag = \"...\")] cannot be used with tuple variants"};
// This message and the two after it split the conflicts of an untagged enum by what else is
// present: content alone, tag alone, or both. Code choosing among them has to rule out the pair
// before it settles on a single-key message.
inline constexpr Diagnostic untagged_with_content{"untagged enum cannot have #[serde(content = \"...\")]"};
inline constexpr Diagnostic untagged_with_tag{"enum cannot be both untagged and internally tagged"};
inline constexpr Diagnostic untagged_with_tag_and_content{
    "untagged enum cannot have #[serde(tag = \"...\", content = \"...\")]"};
inline constexpr Diagnostic untagged_variant_not_last{
    "all variants with the #[serde(untagged)] attribute must be placed at the end of the enum"};
inline constexpr Diagnostic union_unsupported{"Serde does not support derive for unions"};
// The first argument lands between double quotes, so it is passed without its own. The second is a
// ready-made list, which the template neither quotes nor separates.
inline constexpr Diagnostic unknown_rename_rule{"unknown rename rule `rename_all = \"{}\"`, expected one of {}"};

// ---- serde's checks over a whole container ----
inline constexpr Diagnostic default_after_default{
    "field must have #[serde(default)] because previous field {} has #[serde(default)]"};
inline constexpr Diagnostic remote_generic{"remove generic parameters from this path"};
inline constexpr Diagnostic flatten_on_tuple{"#[serde(flatten)] cannot be used on tuple structs"};
inline constexpr Diagnostic flatten_on_newtype{"#[serde(flatten)] cannot be used on newtype structs"};
// The last two marks sit inside `#[serde(...)]`, so they take bare keywords: "A",
// "serialize_with", "skip_serializing" give "variant `A` cannot have both #[serde(serialize_with)]
// and #[serde(skip_serializing)]".
inline constexpr Diagnostic variant_with_and_skip{"variant `{}` cannot have both #[serde({})] and #[serde({})]"};
// The field comes third and, unlike the variant, is printed without backticks, so the argument has
// to bring any quoting it needs.
inline constexpr Diagnostic variant_with_and_field_skip{
    "variant `{}` cannot have both #[serde({})] and a field {} marked with #[serde({})]"};
inline constexpr Diagnostic field_conflicts_with_tag{"variant field name `{}` conflicts with internal tag"};
// One mark serves both tags, because the conflict is that their names are equal.
inline constexpr Diagnostic tag_conflicts_with_content{"enum tags `{}` for type and content conflict with each other"};
inline constexpr Diagnostic transparent_with_from{"#[serde(transparent)] is not allowed with #[serde(from = \"...\")]"};
inline constexpr Diagnostic transparent_with_try_from{
    "#[serde(transparent)] is not allowed with #[serde(try_from = \"...\")]"};
inline constexpr Diagnostic transparent_on_enum{"#[serde(transparent)] is not allowed on an enum"};
inline constexpr Diagnostic transparent_on_unit{"#[serde(transparent)] is not allowed on a unit struct"};
// This text is for two or more candidate fields and the next for none, so a struct with exactly
// one candidate gets neither.
inline constexpr Diagnostic transparent_many_fields{
    "#[serde(transparent)] requires struct to have at most one transparent field"};
inline constexpr Diagnostic transparent_no_field{
    "#[serde(transparent)] requires at least one field that is neither skipped nor has a default"};
inline constexpr Diagnostic other_on_untagged{"#[serde(other)] cannot appear on untagged enum"};
inline constexpr Diagnostic other_not_unit{"#[serde(other)] must be on a unit variant"};
inline constexpr Diagnostic other_not_last{"#[serde(other)] must be on the last variant"};
inline constexpr Diagnostic from_and_try_from{
    "#[serde(from = \"...\")] and #[serde(try_from = \"...\")] conflict with each other"};

// ---- The derive's own keywords ----
inline constexpr Diagnostic duplicate_mervolin_attribute{"duplicate mervolin attribute `{}`"};
inline constexpr Diagnostic mervolin_conflict{"mervolin attribute cannot contain both `{}` and `{}`"};
inline constexpr Diagnostic unknown_mervolin_attribute{"unknown mervolin attribute `{}`"};
inline constexpr Diagnostic failed_to_parse_in_lit{"failed to parse {}: `{} = {}`"};
inline constexpr Diagnostic expected_value_list{"expected mervolin {} attribute to be a list: {}"};
inline constexpr Diagnostic duplicate_extend_key{"duplicate key `{}` in mervolin extend attribute"};
// The second argument is the bare subject of "writes it", so it has to read as a singular noun.
inline constexpr Diagnostic extend_key_written{"`extend` cannot set `{}`: {} writes it"};
inline constexpr Diagnostic inline_not_on_type{
    "`inline` is read on the type: write `#[mervolin(inline)]` on the struct or enum"};
inline constexpr Diagnostic inline_transparent{
    "`inline` with `#[serde(transparent)]`: the schema is the field's, which decides whether it is a definition"};
inline constexpr Diagnostic flag_contradicts{"`{}` contradicts {}"};
// The adjacent literals join into one string with a single mark near its start. The first piece
// ends in a space because joining adds none.
inline constexpr Diagnostic with_names_module{
    "`with = {}` is written like a module, but a schema needs a type: name one with the same serialized form, "
    "`#[mervolin(with = \"Type\")]`, or a function that builds the schema, `#[mervolin(schema_with = \"path\")]`"};
// The name of a generic type, built with `format!` from its parameters.
inline constexpr Diagnostic rename_unknown_parameter{"`{}` names no type or const parameter of `{}`; the name may use {}"};
// The arguments are the stray brace, then what is being named. The doubled braces print as they
// stand: format has no escapes and replaces just the adjacent pair `{}`.
inline constexpr Diagnostic rename_unmatched_brace{"unmatched `{}` in the name of `{}`: write `{{` or `}}` for a brace itself"};

// ---- Validation keywords ----
inline constexpr Diagnostic flag_with_value{"mervolin attribute `{}` takes no value: write `{}` alone"};
inline constexpr Diagnostic unknown_validation_item{"unknown item in mervolin {} attribute"};
inline constexpr Diagnostic unknown_validate_attribute{"unknown validate attribute `{}`"};
inline constexpr Diagnostic validation_wrong_form{"expected mervolin {} attribute to be {}: {}"};
inline constexpr Diagnostic validation_empty_list{"expected mervolin {} attribute to have items: {}"};
// The upper limit is the largest unsigned 32-bit value. It is part of the text, so a change to the
// accepted range has to be made here too.
inline constexpr Diagnostic length_not_a_count{"expected length `{}` to be an integer from 0 to 4294967295, not `{}`"};
inline constexpr Diagnostic bound_not_a_literal{"expected `{}` to be a string or number literal, not `{}`"};
inline constexpr Diagnostic string_bound_not_a_path{
    "expected the string of `{}` to hold the path of a constant, not `{}`"};
// A tail, not a whole message: it opens with a semicolon and reads on from another text, as
// did_you_mean does.
inline constexpr Diagnostic string_bound_is_a_number{"; write the number without quotes: `{} = {}`"};
inline constexpr Diagnostic invalid_pattern{"invalid pattern: {}"};
inline constexpr Diagnostic not_positive{"expected `{}` to be a number greater than 0, not `{}`"};
// Two name and value pairs, the larger value first: "minimum", "5", "maximum", "3" give "`minimum
// = 5` is greater than `maximum = 3`: no value satisfies both". Swapping the pairs would print a
// false statement.
inline constexpr Diagnostic bounds_out_of_order{"`{} = {}` is greater than `{} = {}`: no value satisfies both"};
// Covers bounds that are not out of order yet still admit nothing, such as x > 3 together with x
// <= 3.
inline constexpr Diagnostic exclusive_bounds_meet{"`{} = {}` and `{} = {}` leave no value between them"};
// Here `min` and `max` are fixed words, so the arguments are a bare subject and the two values.
inline constexpr Diagnostic min_greater_than_max{"{} `min = {}` is greater than `max = {}`: no value satisfies both"};

// ---- JsonSchema_repr ----
inline constexpr Diagnostic repr_not_enum{
    "JsonSchema_repr is for field-less enums with an integer #[repr]; derive JsonSchema for a struct"};
// The one argument is the list of accepted integer types, placed in the closing parentheses; `u8`
// in the text is a fixed example.
inline constexpr Diagnostic repr_missing{
    "JsonSchema_repr: missing #[repr(...)] attribute; add the integer type the enum is written as, as in "
    "#[repr(u8)] (one of {})"};
// Takes the same list as repr_missing but reports another state: a #[repr] is there and lists no
// integer, as with #[repr(C)].
inline constexpr Diagnostic repr_no_integer{
    "JsonSchema_repr: the enum's #[repr] names no integer type; add one of {}, as in #[repr(u8)]"};
inline constexpr Diagnostic repr_variant_with_fields{"JsonSchema_repr: must be a unit variant"};

}  // namespace mv::diag
