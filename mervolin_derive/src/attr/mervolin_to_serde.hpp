// Before serde's view is read, each node's serde attributes are rebuilt: serde
// keywords given under `mervolin(...)` override serde's own, serde items
// outside SERDE_KEYWORDS are dropped, and each node is left with at most one
// `#[serde(...)]` attribute. Also the shared reader of attribute arguments.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serde_view/ctxt.hpp"
#include "syntax/ast.hpp"

namespace mv::attr {

inline constexpr std::array<std::string_view, 23> SERDE_KEYWORDS = {
    "rename",           "rename_all",         "deny_unknown_fields", "tag",     "content",
    "untagged",         "default",            "skip",                "skip_serializing",
    "skip_serializing_if", "skip_deserializing", "flatten",           "remote",  "transparent",
    "bound",            "serialize_with",     "with",                "alias",   "rename_all_fields",
    "other",            "from",               "try_from",            "into",
};

bool is_serde_keyword(std::string_view name);

// Rewrites the serde attributes of the container, every variant and every
// field in place; fails with every parse error met, in order.
Status process_serde_attrs(syn::DeriveInput& input);

// The meta items of every attribute `#[name(...)]` of `attrs`, in order. An
// attribute whose arguments do not parse contributes nothing, and its parse
// error is recorded unless `ignore_errors`.
std::vector<syn::Meta> get_meta_items(const std::vector<syn::Attribute>& attrs, std::string_view name,
                                      serde_view::Ctxt& cx, bool ignore_errors);

// A meta item's name: its path when that is one plain identifier.
std::optional<std::string> get_meta_ident(const syn::Meta& meta);

// The attributes printed one after another.
TokenStream to_tokens(const std::vector<syn::Attribute>& attrs);

}  // namespace mv::attr
