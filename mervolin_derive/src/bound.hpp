// Trait bounds of the generated impl: `mervolin::JsonSchema` on every type
// parameter and the bounds serde infers from the fields (associated types,
// defaults), or the predicates of `mervolin(bound = "...")` instead.
#pragma once

#include "model/container.hpp"

namespace mv {

// Replaces the container's generics with new ones, made in `arena`.
void add_trait_bounds(Arena& arena, model::Container& cont);

}  // namespace mv
