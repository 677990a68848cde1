// The input half of the bridge's buffer format as the Rust bridge writes it:
// token trees depth-first, every token with a span of its own (counted from
// 1). The fuzz seeds are golden inputs encoded with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bridge.hpp"
#include "syntax/token.hpp"

namespace mv::fuzz {

inline void put_u32(std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((v >> shift) & 0xff));
}

// One walk of the flat array, like the bridge: the ends of the open groups
// on a stack, closed where the walk reaches them.
inline std::string encode_input(const TokenStream& stream) {
    std::string out;
    std::uint32_t next_span = 1;
    std::vector<const TokenTree*> ends;
    const TokenTree* const last = stream.data() + stream.entries();
    for (const TokenTree* t = stream.data(); t != last; ++t) {
        for (; !ends.empty() && ends.back() == t; ends.pop_back()) out.push_back(char(bridge::GROUP_CLOSE));
        switch (t->kind) {
            case TokenTree::Kind::Ident:
            case TokenTree::Kind::Literal:
                out.push_back(char(t->is_ident() ? bridge::IDENT : bridge::LITERAL));
                put_u32(out, next_span++);
                put_u32(out, std::uint32_t(t->text.size()));
                out += t->text;
                break;
            case TokenTree::Kind::Punct:
                out.push_back(char(bridge::PUNCT));
                put_u32(out, next_span++);
                out.push_back(t->text.empty() ? '?' : t->text[0]);
                out.push_back(t->spacing == Spacing::Joint ? 1 : 0);
                break;
            case TokenTree::Kind::Group:
                out.push_back(char(bridge::GROUP_OPEN));
                put_u32(out, next_span++);
                out.push_back(char(bridge::delimiter_code(t->delimiter)));
                ends.push_back(t->next_sibling());
                break;
        }
    }
    for (; !ends.empty(); ends.pop_back()) out.push_back(char(bridge::GROUP_CLOSE));
    return out;
}

}  // namespace mv::fuzz
