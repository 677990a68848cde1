// Validation keywords of a field (`validate(...)` and `mervolin(...)`), read
// into one set per field; schema_exprs/ turns the set into code.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "attr/ctxt.hpp"
#include "attr/items.hpp"
#include "syntax/ast.hpp"

namespace mv::own_attrs {

enum class Format { Email, Uri, Phone };

// The keyword (`email`, `url`, `phone`) and the JSON Schema format name
// (`email`, `uri`, `phone`).
std::string_view attr_str(Format f);
std::string_view schema_str(Format f);

// The constraints of one field. A bound is a number literal expression as
// written or an expression path read from a string literal; `regex` is such a
// path or a string literal holding the pattern. Never both `length_equal` and
// `length_min`/`length_max`, never both `regex` and `contains`, never both
// bounds of one side of a range (`min` and `exclusive_min`).
// The bounds fewer fields have, kept apart so that every field's set stays
// small: the exclusive ends of a range, `multiple_of`, property counts.
// A bound or pattern, in the arena; null when not given.
using Bound = const syn::Expr*;

struct MoreBounds {
    Bound range_exclusive_min = nullptr, range_exclusive_max = nullptr;
    Bound multiple_of = nullptr;  // a literal is greater than 0
    Bound min_properties = nullptr, max_properties = nullptr;
};
static_assert(std::is_trivially_destructible_v<MoreBounds>, "the arena never destroys what it holds");

struct ValidationAttrs {
    Bound length_min = nullptr, length_max = nullptr, length_equal = nullptr;
    Bound range_min = nullptr, range_max = nullptr;
    // Made in the arena by the reader when one of them is given; copies of
    // the set share it.
    MoreBounds* more = nullptr;
    Bound regex = nullptr;
    std::optional<std::string_view> contains;  // the arena's text
    bool required_flag = false;
    std::optional<Format> format;
    // The constraints of an array's items, in the arena.
    const ValidationAttrs* inner = nullptr;

    // Reads the node's `mervolin(...)` items, reporting every problem, then
    // its `validate(...)` items, which another derive owns: of those, only
    // what this derive cannot read exactly is skipped, and values given
    // under `mervolin` win.
    static ValidationAttrs read(attr::Ctxt& cx, const attr::NodeItems& items);

    bool required() const { return required_flag; }
    // The other bounds, empty when none is given.
    const MoreBounds& more_bounds() const {
        static const MoreBounds none;
        return more ? *more : none;
    }
};

// A bound: a number literal (returned as written) or a string literal holding
// an expression path. Records a parse error for anything that is not a
// literal and a message for a literal of another kind, whatever the mode; a
// string that holds no path only when `strict`.
std::optional<syn::Expr> str_or_num_to_expr(attr::Ctxt& cx, std::string_view key, const syn::Expr& value,
                                            bool strict = false);

// A bound as the user wrote it, for messages: `-1`, `1.5`, `"MIN"`.
std::string bound_text(const syn::Expr& bound);
// Whether a length bound, when a literal, is a count the schema can hold
// exactly: an integer value from 0 to u32::MAX (`1.9` and `-1` are not).
bool is_exact_count(const syn::Expr& bound);
// Whether a bound, when a literal, is greater than 0.
bool is_positive(const syn::Expr& bound);
// Records "length/range `min = A` is greater than `max = B`..." (and the
// like for exclusive bounds and property counts) for literal bounds that no
// value can satisfy, in the set and its inner sets.
void check_bound_order(attr::Ctxt& cx, const ValidationAttrs& set);
// A path inside a string literal, as a path expression.
std::optional<syn::Expr> parse_lit_into_expr_path(attr::Ctxt& cx, std::string_view attr_name,
                                                  std::string_view key, const syn::Expr& value);

}  // namespace mv::own_attrs
