// Trait bounds of the generated impl: `mervolin::JsonSchema` on every type
// parameter and the bounds serde infers from the fields (associated types,
// defaults), or the predicates of `mervolin(bound = "...")` instead.
#pragma once

#include "model/container.hpp"

namespace mv {

// Rewrites the container's generics.
void add_trait_bounds(model::Container& cont);

}  // namespace mv
