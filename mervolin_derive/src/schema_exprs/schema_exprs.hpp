// Schema expressions: the code that, in the body of the generated
// `json_schema`, builds the schema of the type. Inside it `gen` names the
// method's `&mut mervolin::gen::SchemaGenerator`.
#pragma once

#include <optional>

#include "ast/container.hpp"
#include "syntax/error.hpp"

namespace mv::schema_exprs {

// The type whose schema stands for a field (or variant), and the definition
// of a generated wrapper type that must be in scope where that type is named.
struct SchemaType {
    TokenStream ty;
    std::optional<TokenStream> type_def;
};

SchemaType type_for_field_schema(const ast::Field& field);
SchemaType type_for_schema(const attr::WithAttr& with);

// The schema of a non-transparent container, with its metadata applied.
TokenStream expr_for_container(const ast::Container& cont);

// The schema of a `JsonSchema_repr` enum; fails for a missing repr, a struct,
// or a variant with fields.
Result<TokenStream> expr_for_repr(const ast::Container& cont);

}  // namespace mv::schema_exprs
