// Escaping text so that a regular expression matches it literally: the
// syntax characters of ECMA-262 only, since under its `u` flag escaping any
// other (`\-`, `\#`) is an error; Rust's `regex` reads the result alike.
#pragma once

#include <string>
#include <string_view>

namespace mv {

bool is_meta_character(char c);
void escape_into(std::string_view text, std::string& out);
std::string escape(std::string_view text);

}  // namespace mv
