// Checking a regular expression against the ECMA-262 syntax that JSON
// Schema's `pattern` uses, read with the `u` flag (as 2019-09 and 2020-12
// ask, and as JavaScript validators compile it). Nothing is built: the check
// is one pass over the pattern with an explicit stack of open groups, so any
// depth of nesting is safe.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mv {

struct PatternError {
    std::size_t offset = 0;  // in characters from the start of the pattern
    std::string message;     // "unclosed character class"
};

// The first fault of `pattern` (UTF-8); nothing when it is a valid pattern.
std::optional<PatternError> check_pattern(std::string_view pattern);

// "unclosed character class at offset 2"
std::string describe(const PatternError& error);

}  // namespace mv
