// The derive's own attribute set of one node (container, variant or field):
// schema type or function, title, description, examples, deprecation,
// format, read-only and write-only flags, added keywords, inlining, repr
// type, runtime crate path, impl bounds and the rename flag.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "attr/ctxt.hpp"
#include "attr/items.hpp"
#include "attr/json_values.hpp"
#include "attr/keywords.hpp"
#include "attr/lit_str.hpp"
#include "syntax/ast.hpp"

namespace mv::own_attrs {

// The type (`with = "Type"`) or function (`schema_with = "path"`) that stands
// for a node's schema.
struct WithAttr {
    enum class Kind { Type, Function };
    Kind kind = Kind::Type;
    syn::Type type;      // Kind::Type
    syn::Path function;  // Kind::Function
};

// A node's `#[repr(...)]` attributes, all of them read together: the integer
// type among their items (`u8` of `#[repr(C, u8)]`, or of `#[repr(align(8))]
// #[repr(u8)]`), absent when they name none (`#[repr(C)]` alone).
struct ReprAttr {
    std::optional<syn::Type> integer;
    TokenRun first;  // the first repr attribute, for messages
};

// The integer types a repr may name, in the order messages list them.
inline constexpr std::string_view REPR_INTEGERS[] = {"u8",  "u16", "u32", "u64", "u128", "usize",
                                                     "i8",  "i16", "i32", "i64", "i128", "isize"};

// One example: the value a function returns (`example = "path"`) or a value
// written in place.
struct ExampleAttr {
    std::optional<syn::Path> function;
    attr::JsonValue value;  // when there is no function
};

// Plain data, as the syntax it is read from: texts and lists live in the
// arena, so a model's node copies as bytes.
struct Attrs {
    const WithAttr* with = nullptr;  // the arena's, as `repr`
    std::optional<std::string_view> title;
    std::optional<std::string_view> description;
    bool title_from_doc = false, description_from_doc = false;
    bool deprecated = false;
    Run<ExampleAttr> examples;
    std::optional<attr::KeptStr> format;
    // `read_only`, `write_only`, `inline`: where the keyword is, when given.
    std::optional<Span> read_only, write_only, inline_schema;
    Run<attr::Extension> extensions;
    const ReprAttr* repr = nullptr;
    std::optional<syn::Path> crate_name;
    // `mervolin(bound = "...")`: the impl's where predicates, in place of a
    // `JsonSchema` bound on every type parameter (read on the container).
    std::optional<syn::Punctuated<syn::WherePredicate>> bound;
    bool has_rename = false;
    Span rename_span = call_site;  // the string of the rename that counts
    // The keywords of `mervolin(...)` read into this set.
    attr::KeywordSet given;

    // Reads the node's `mervolin(...)` items, then takes from its serde
    // settings what `mervolin` leaves unset; then `deprecated`, `repr` and
    // the doc comments of `attrs`, the node's attributes.
    static Attrs read(attr::Ctxt& cx, const Run<syn::Attribute>& attrs, const attr::NodeItems& items);

    // Whether a unit variant with this set is a plain name: no keyword of
    // the set read on variants, no schema type from serde's `with`, no title
    // or description (doc comments count), no repr, not deprecated.
    bool is_plain_variant() const;
};
static_assert(std::is_trivially_copyable_v<Attrs>, "an attribute set copies as bytes");

}  // namespace mv::own_attrs
