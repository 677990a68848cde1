// serde's reader: what serde's attributes say about each node of a derive
// input, read from the node's items. It reads only; the model is assembled
// from what it returns.
#pragma once

#include <optional>
#include <vector>

#include "attr/ctxt.hpp"
#include "attr/items.hpp"
#include "serde_view/attr.hpp"
#include "syntax/ast.hpp"

namespace mv::serde_view {

using VariantSettings = attr::VariantShape<VariantAttrs, FieldAttrs>;
using InputSettings = attr::InputShape<ContainerAttrs, VariantAttrs, FieldAttrs>;

// Reads the serde settings of `input` (`items`, read from it), names with
// the rename rules applied, and records every problem in `cx`. Nothing is
// returned only for an input serde cannot derive for (a union), and then an
// error was recorded.
std::optional<InputSettings> read_settings(attr::Ctxt& cx, const syn::DeriveInput& input,
                                           const attr::InputItems& items);

}  // namespace mv::serde_view
