// The derive's driver: parse the input, assemble the impl, and turn any
// failure into compile-error tokens. Shared by the proc-macro bridge and the
// mervolin-expand CLI, so both run exactly the same derive.
#pragma once

#include <optional>

#include "syntax/ast.hpp"
#include "syntax/error.hpp"

namespace mv {

struct Expansion {
    TokenStream tokens;           // the impl, or the compile errors and a fallback impl
    std::optional<Error> error;   // set when `tokens` are compile errors
    Arena texts;                  // the texts the derive made, which `tokens` view
};

// Parses `input` as a derive input and runs the derive; `repr` selects
// JsonSchema_repr instead of JsonSchema. The output's tokens view the
// input's texts too: keep them while it is used.
Expansion expand_derive(const TokenStream& input, bool repr);

// The impl for a parsed input, or the errors. (`expand_derive` adds a fallback impl to
// the errors.)
Result<TokenStream> derive_json_schema(Arena& arena, const syn::DeriveInput& input, bool repr);

}  // namespace mv
