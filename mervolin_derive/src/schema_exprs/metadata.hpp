// Titles, descriptions, deprecation, read-only and write-only flags, examples
// and defaults, attached to a schema expression through the runtime's
// metadata functions; then a node's own format and the keywords of its
// `extend`, which come last.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "own_attrs/attrs.hpp"
#include "syntax/token.hpp"

namespace mv::schema_exprs {

struct SchemaMetadata {
    std::optional<std::string_view> title;
    std::optional<std::string_view> description;
    bool deprecated = false;
    bool read_only = false;
    bool write_only = false;
    const Run<own_attrs::ExampleAttr>* examples = nullptr;
    // An expression of `Option<serde_json::Value>`.
    std::optional<TokenStream> default_value;
    std::optional<std::string_view> format;
    const Run<attr::Extension>* extensions = nullptr;

    // Wraps `expr` in one runtime call per piece that is set.
    void apply_to_schema(TokenStream& expr) const;
};

// Title, description, deprecation, flags, examples, format and added
// keywords of a node (empty texts count as absent).
SchemaMetadata as_metadata(const own_attrs::Attrs& attrs);

}  // namespace mv::schema_exprs
