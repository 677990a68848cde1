// Comparing the spans of two token trees, for the tests that print syntax
// back and check that every token kept the span it was read with.
#pragma once

#include "syntax/token.hpp"

namespace mv::test {

// Same shape and the same span on every token, at every depth.
inline bool same_spans(const TokenStream& a, const TokenStream& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].span != b[i].span) return false;
        if (a[i].is_group() && !same_spans(a[i].stream, b[i].stream)) return false;
    }
    return true;
}

}  // namespace mv::test
