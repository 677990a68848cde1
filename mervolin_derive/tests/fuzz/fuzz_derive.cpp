// libFuzzer target: arbitrary bytes as Rust source through the lexer and the
// whole derive, both flavours. Whatever the input, the core must answer with
// tokens (an impl or compile errors) and never crash, leak or hit UB.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "derive.hpp"
#include "syntax/arena.hpp"
#include "syntax/lexer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view source(reinterpret_cast<const char*>(data), size);
    // The texts the lexer makes (doc comments) for this input's tokens.
    mv::Arena texts;
    mv::TextScope text_scope(texts);
    auto tokens = mv::lex(source);
    if (!tokens) return 0;
    for (bool repr : {false, true}) {
        mv::Expansion e = mv::expand_derive(tokens.value(), repr);
        if (e.error && e.tokens.empty()) __builtin_trap();  // errors always become tokens
    }
    return 0;
}
