// Readable Rust source for generated tokens: line breaks after `;` and around
// braces, indentation by nesting. Only for people reading expansions (the CLI,
// golden files); the token sequence is what counts.
#pragma once

#include <string>

#include "syntax/token.hpp"

namespace mv {

std::string pretty_source(const TokenStream& stream);

}  // namespace mv
