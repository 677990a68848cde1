// The parser's whole-stream entry points for tests: the tokens and the nodes
// live in one arena for the whole run, so that a test may parse a temporary
// stream and keep what it got.
#pragma once

#include "syntax/arena.hpp"
#include "syntax/parse.hpp"

namespace mv::test {

inline Arena& test_arena() {
    static Arena arena;
    return arena;
}

#define MV_TEST_PARSE_ENTRY(name)                                                       \
    inline auto name(const TokenStream& tokens) {                                       \
        return mv::syn::name(test_arena(), test_arena().keep(tokens));                   \
    }
MV_TEST_PARSE_ENTRY(parse_derive_input)
MV_TEST_PARSE_ENTRY(parse_type)
MV_TEST_PARSE_ENTRY(parse_path)
MV_TEST_PARSE_ENTRY(parse_mod_style_path)
MV_TEST_PARSE_ENTRY(parse_expr_path)
MV_TEST_PARSE_ENTRY(parse_expr)
MV_TEST_PARSE_ENTRY(parse_lit)
MV_TEST_PARSE_ENTRY(parse_where_predicates)
MV_TEST_PARSE_ENTRY(parse_outer_attributes)
MV_TEST_PARSE_ENTRY(parse_meta_list)
MV_TEST_PARSE_ENTRY(parse_type_param_bound)
MV_TEST_PARSE_ENTRY(parse_generics)
#undef MV_TEST_PARSE_ENTRY

inline auto parse_meta_list(const TokenStream& tokens, Span eof_span) {
    return mv::syn::parse_meta_list(test_arena(), test_arena().keep(tokens), eof_span);
}

}  // namespace mv::test
