// Comparing the spans of two token trees, for the tests that print syntax
// back and check that every token kept the span it was read with.
#pragma once

#include "syntax/token.hpp"

namespace mv::test {

// Same shape and the same span on every token, at every depth.
inline bool same_spans(const TokenStream& a, const TokenStream& b) {
    if (a.entries() != b.entries()) return false;
    for (std::size_t i = 0; i < a.entries(); ++i) {
        const TokenTree &x = a.data()[i], &y = b.data()[i];
        if (x.span != y.span || x.is_group() != y.is_group() || x.count != y.count) return false;
    }
    return true;
}

}  // namespace mv::test
