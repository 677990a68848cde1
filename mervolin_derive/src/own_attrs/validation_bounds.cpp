// The values of literal bounds, where the derive can judge them: a length
// bound must be a count, and no lower bound may exceed its upper bound.
#include "own_attrs/validation.hpp"

#include <cmath>
#include <cstdlib>

#include "attr/keywords.hpp"
#include "syntax/diagnostics.hpp"
#include "syntax/literal.hpp"
#include "syntax/print.hpp"

namespace mv::own_attrs {

using attr::Ctxt;

namespace sym = attr::sym;

namespace validation_bounds_detail {

// The value of a number literal bound, sign included; nothing for a path or
// a number too large for 64 bits.
std::optional<long double> literal_value(const syn::Expr& bound) {
    if (bound.kind != syn::Expr::Kind::Lit || !bound.lit) return std::nullopt;
    const syn::Lit& lit = *bound.lit;
    long double v = 0;
    if (lit.kind() == syn::Lit::Kind::Int) {
        auto i = int_literal_value(lit.token->text);
        if (!i) return std::nullopt;
        v = static_cast<long double>(*i);
    } else if (lit.kind() == syn::Lit::Kind::Float) {
        std::string digits;
        std::string_view text = lit.token->text;
        text.remove_suffix(literal_suffix(text).size());
        for (char c : text)
            if (c != '_') digits += c;
        v = std::strtold(digits.c_str(), nullptr);
    } else {
        return std::nullopt;
    }
    return lit.negative() ? -v : v;
}

void check_pair(Ctxt& cx, std::string_view what, Bound min, Bound max) {
    if (!min || !max) return;
    auto lo = literal_value(*min), hi = literal_value(*max);
    if (!lo || !hi || *lo <= *hi) return;
    cx.error_spanned_by(max->tokens,
                        diag::format(diag::min_greater_than_max, {what, bound_text(*min), bound_text(*max)}));
}

// A lower and an upper bound given by their keys; `exclusive` when either
// is, so that meeting bounds leave nothing too.
void check_keyed_pair(attr::Ctxt& cx, std::string_view min_key, Bound min, std::string_view max_key, Bound max,
                      bool exclusive) {
    if (!min || !max) return;
    auto lo = literal_value(*min), hi = literal_value(*max);
    if (!lo || !hi || (exclusive ? *lo < *hi : *lo <= *hi)) return;
    const diag::Diagnostic d = exclusive ? diag::exclusive_bounds_meet : diag::bounds_out_of_order;
    cx.error_spanned_by(max->tokens, diag::format(d, {min_key, bound_text(*min), max_key, bound_text(*max)}));
}

}  // namespace validation_bounds_detail

std::string bound_text(const syn::Expr& bound) {
    if (bound.kind == syn::Expr::Kind::Lit && bound.lit && bound.lit->negative()) return "-" + std::string(bound.lit->token->text);
    return to_source(bound.tokens);
}

bool is_positive(const syn::Expr& bound) {
    if (bound.kind != syn::Expr::Kind::Lit) return true;
    auto v = validation_bounds_detail::literal_value(bound);
    return !v || *v > 0;
}

bool is_exact_count(const syn::Expr& bound) {
    if (bound.kind != syn::Expr::Kind::Lit) return true;  // a path: the compiler checks its type
    auto v = validation_bounds_detail::literal_value(bound);
    return v && *v >= 0 && *v <= 4294967295.0L && std::floor(*v) == *v;
}

void check_bound_order(Ctxt& cx, const ValidationAttrs& set) {
    validation_bounds_detail::check_pair(cx, "length", set.length_min, set.length_max);
    validation_bounds_detail::check_pair(cx, "range", set.range_min, set.range_max);
    const MoreBounds& more = set.more_bounds();
    if (more.range_exclusive_min || more.range_exclusive_max) {
        const bool lower_exclusive = more.range_exclusive_min != nullptr;
        const bool upper_exclusive = more.range_exclusive_max != nullptr;
        validation_bounds_detail::check_keyed_pair(
            cx, lower_exclusive ? sym::EXCLUSIVE_MIN : sym::MIN,
            lower_exclusive ? more.range_exclusive_min : set.range_min, upper_exclusive ? sym::EXCLUSIVE_MAX : sym::MAX,
            upper_exclusive ? more.range_exclusive_max : set.range_max, true);
    }
    validation_bounds_detail::check_keyed_pair(cx, sym::MIN_PROPERTIES, more.min_properties, sym::MAX_PROPERTIES,
                                               more.max_properties, false);
    if (set.inner) check_bound_order(cx, *set.inner);
}

}  // namespace mv::own_attrs
