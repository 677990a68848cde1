// Validation keywords of a field (`validate(...)` and `mervolin(...)`).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serde_view/ctxt.hpp"
#include "syntax/ast.hpp"

namespace mv::attr {

inline constexpr std::array<std::string_view, 8> VALIDATION_KEYWORDS = {
    "range", "regex", "contains", "email", "phone", "url", "length", "required",
};

bool is_validation_keyword(std::string_view name);

enum class Format { Email, Uri, Phone };

// The constraints of one field. Reading them is not wired in yet: every field
// has the default set, which adds nothing to its schema.
struct ValidationAttrs {
    std::optional<syn::Expr> length_min, length_max, length_equal;
    std::optional<syn::Expr> range_min, range_max;
    std::optional<syn::Expr> regex;
    std::optional<std::string> contains;
    bool required_flag = false;
    std::optional<Format> format;
    std::shared_ptr<const ValidationAttrs> inner;

    static ValidationAttrs read(const std::vector<syn::Attribute>& attrs, serde_view::Ctxt& cx);
    bool required() const { return required_flag; }

    // Wraps a field's schema expression in the code that applies the
    // constraints; leaves it as it is when there are none.
    void apply_to_schema(TokenStream& expr) const;
};

}  // namespace mv::attr
