// Trait bounds of the generated impl: `mervolin::JsonSchema` on every type
// parameter, or the predicates of `mervolin(bound = "...")` instead.
#pragma once

#include "own_attrs/attrs.hpp"
#include "syntax/ast.hpp"

namespace mv {

void add_trait_bounds(syn::Generics& generics, const own_attrs::Attrs& attrs);

}  // namespace mv
