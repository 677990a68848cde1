// Tokens of a stream's top level by position, for tests that check a
// stream's shape.
#pragma once

#include <cstddef>
#include <stdexcept>

#include "syntax/token.hpp"

namespace mv::test {

// The `i`-th token of `ts`'s top level (a group with its contents after it).
inline const TokenTree& token_at(TokenRun ts, std::size_t i) {
    for (const TokenTree& t : ts)
        if (i-- == 0) return t;
    throw std::out_of_range("no such token");
}

// `ts` with `tokens` before its `i`-th top-level token (at its end past the last).
inline TokenStream inserted(const TokenStream& ts, std::size_t i, const TokenStream& tokens) {
    TokenStream out;
    std::size_t k = 0;
    for (const TokenTree& t : ts) {
        if (k++ == i) out.append(tokens);
        out.push_back(t);
    }
    if (k <= i) out.append(tokens);
    return out;
}

// `ts` with `tokens` after the contents of its `i`-th top-level token, a group.
inline TokenStream appended_into(const TokenStream& ts, std::size_t i, const TokenStream& tokens) {
    TokenStream out;
    std::size_t k = 0;
    for (const TokenTree& t : ts) {
        if (k++ != i || !t.is_group()) {
            out.push_back(t);
            continue;
        }
        std::size_t group = out.open_group(t.delimiter, t.span);
        out.append(t.contents());
        out.append(tokens);
        out.close_group(group);
    }
    return out;
}

// `leaf` inside `depth` groups of `d`, written in place.
inline TokenStream nested_groups(Delimiter d, int depth, const TokenStream& leaf) {
    TokenStream out;
    for (int i = 0; i < depth; ++i) out.open_group(d, call_site);
    out.append(leaf);
    for (int i = depth; i-- > 0;) out.close_group(std::size_t(i));
    return out;
}

}  // namespace mv::test
