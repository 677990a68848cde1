// The serde reader's entry: the model of a derive input, each node holding
// the attributes serde would read for it.
#pragma once

#include <optional>

#include "attr/items.hpp"
#include "model/container.hpp"
#include "serde_view/ctxt.hpp"
#include "syntax/ast.hpp"

namespace mv::serde_view {

// The serialize side of the `bound` items among `items`, read the way serde
// reads its own `bound`, with its messages.
std::optional<Predicates> read_bound_items(Ctxt& cx, const std::vector<attr::MetaItem>& items);

// Reads the serde settings of `input` (`items`, read from it) from the
// deserializing side into the nodes of its model, records every problem in
// `cx` and runs serde's checks; the derive's own attribute sets are left for
// the caller. Nothing is returned only when the input cannot be modelled at
// all (a union), and then an error was recorded. The model refers into
// `input`, which must outlive it.
std::optional<model::Container> read_container(Ctxt& cx, const syn::DeriveInput& input, const attr::InputItems& items);

}  // namespace mv::serde_view
