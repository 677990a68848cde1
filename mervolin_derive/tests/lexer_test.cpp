// The lexer: token shapes as the compiler's proc-macro interface gives them,
// spans in map mode, errors with positions, and the nesting bound.
#include <gtest/gtest.h>

#include <string>

#include "syntax/lexer.hpp"
#include "token_at.hpp"

namespace {

using mv::Delimiter;
using mv::SourceMap;
using mv::SourcePos;
using mv::Spacing;
using mv::TokenStream;
using mv::TokenTree;
using mv::test::token_at;

// Compact rendering: idents bare, literals in «», joint puncts with a `j`,
// groups with their delimiters.
void lexer_dump(std::string& out, mv::TokenRun ts) {
    // Walks one level of the stream; nested levels come from the recursive call on a group's
    // contents. The expected strings in the tables below are written in this notation, so changing
    // it changes them all.
    for (const auto& t : ts) {
        // A space separates tokens except at the start and right after an opening delimiter. One
        // does come before a group, so `foo()` is dumped as `foo ()`.
        if (!out.empty() && out.back() != '(' && out.back() != '[' && out.back() != '{') out += ' ';
        switch (t.kind) {
            case TokenTree::Kind::Ident: out += t.text; break;
            // The marks show where a literal begins and ends: `0.1` as one token is «0.1», while
            // two literals around a dot would be «0» . «1».
            case TokenTree::Kind::Literal: out.append("«").append(t.text).append("»"); break;
            case TokenTree::Kind::Punct:
                out += t.text;
                // The `j` is attached without a space, so `::std` gives `:j : std`: the first
                // colon is joint, the second is not.
                if (t.spacing == Spacing::Joint) out += 'j';
                break;
            case TokenTree::Kind::Group: {
                // Anything other than parentheses and brackets is shown as braces.
                const char* d = t.delimiter == Delimiter::Parenthesis ? "()" : t.delimiter == Delimiter::Bracket ? "[]" : "{}";
                out += d[0];
                lexer_dump(out, t.contents());
                out += d[1];
                break;
            }
        }
    }
}

// Lexes without a map, as spans don't show in the dump. A failure becomes text as well, so one
// table can hold both token rows and error rows; a source with no tokens gives an empty string.
std::string lexed(std::string_view src) {
    auto r = mv::lex(src);
    if (!r) return "error: " + r.error().first_message();
    std::string out;
    lexer_dump(out, *r);
    return out;
}

std::string pos_str(SourcePos p) { return std::to_string(p.line) + ":" + std::to_string(p.column); }

// "message @line:col" of the first error, with a map.
std::string lex_error(std::string_view src) {
    // The map is what gives the message a position, since without one all spans are the call site.
    // Only the start of the first message is used; further messages need a test of their own.
    SourceMap map;
    auto r = mv::lex(src, &map);
    if (r) return "no error";
    const auto& m = r.error().messages().front();
    return m.message + " @" + pos_str(map.range(m.start).first);
}

// Each source must come back as exactly one token with its text untouched: escapes are not
// decoded, digit separators stay and suffixes remain part of the literal.
TEST(LexerLiterals, EveryFormIsOneLiteralWithItsSourceText) {
    // Text alone is compared, so a row doesn't say what kind of literal it is: `0x1f32` is a hex
    // integer whose digits include the `f`, while `1f32` is a number with a suffix. `1.` is one
    // token here because nothing follows the dot.
    const char* cases[] = {
        "0", "123", "1_000", "0x1F", "0xffu8", "0o17", "0b1010_1010", "1u8", "2usize", "3i128", "0x1f32",
        "1.0", "1e10", "2.5E-3", "1e+5", "1_0.0_1e1_0", "1.0f64", "1f32", "1.",
        "'a'", "'\\n'", "'\\''", "'\"'", "'\\x7f'", "'\\u{1F600}'", "'\\u{10_FFFF}'", "'é'", "'字'", "'\\\\'",
        "b'a'", "b'\\xff'", "b'\\''",
        "\"\"", "\"a\\\"b\"", "\"tab\\tnul\\0\"", "\"über ✓\"", "\"line \\\n      continued\"", "\"two\nlines\"",
        "r\"raw \\n\"", "r#\"a \"quoted\" b\"#", "r##\"x\"#y\"##", "r\"\"",
        "b\"bytes\\x00\\xff\"", "br\"raw\"", "br#\"r\"b\"#", "c\"cstr\\u{e9}\"", "cr\"c\"", "cr#\"c\"#",
        "\"a\"x", "'a'suf", "b\"b\"_s", "r\"r\"q", "1.0e5_f64",
    };
    for (const char* c : cases) {
        auto r = mv::lex(c);
        ASSERT_TRUE(r) << c << ": " << r.error().first_message();
        // Must stop the test on failure, since token_at below relies on there being a token. The
        // dump in the message shows how the source was split instead.
        ASSERT_EQ(r->level_size(), 1u) << c << " -> " << lexed(c);
        EXPECT_TRUE(token_at(*r, 0).is_literal()) << c;
        EXPECT_EQ(token_at(*r, 0).text, c);
    }
}

// A dot after a number belongs to it unless another dot or the start of an identifier follows. So
// `1..2` keeps both dots as puncts and `1.foo()` is a method call, but `(1.)` holds a float.
TEST(LexerLiterals, NumbersNextToDotsFollowTheReference) {
    struct Case { const char* src; const char* tokens; };
    // After a field dot the lexer still reads a float: `x.0.1` gives the single literal `0.1`,
    // which a reader of tuple fields has to split itself. With a space, as in `t.0 .1`, there are
    // two literals. A minus sign is a separate punct and not part of the number.
    const Case cases[] = {
        {"1..2", "«1» .j . «2»"},
        {"1..=2", "«1» .j .j = «2»"},
        {"1.foo()", "«1» . foo ()"},
        {"1._x", "«1» . _x"},
        {"1.e5", "«1» . e5"},
        {"(1.)", "(«1.»)"},
        {"x.0.1", "x . «0.1»"},
        {"t.0 .1", "t . «0» . «1»"},
        {"-1", "- «1»"},
        {"1.0.max(2.)", "«1.0» . max («2.»)"},
    };
    for (const auto& c : cases) EXPECT_EQ(lexed(c.src), c.tokens) << c.src;
}

// Keywords and `_` are plain identifiers to the lexer, and a raw identifier keeps its `r#` in the
// text. The letter with a combining accent must come back as two code points, so identifiers are
// not normalized.
TEST(LexerIdents, RawUnicodeUnderscoreAndKeywords) {
    EXPECT_EQ(lexed("r#type r#match _ __x self Self crate"), "r#type r#match _ __x self Self crate");
    EXPECT_EQ(lexed("größe 变量 _ü x\u0301"), "größe 变量 _ü x\u0301");
    auto r = mv::lex("r#type _");
    ASSERT_TRUE(r);
    EXPECT_TRUE(token_at(*r, 0).is_ident("r#type"));
    EXPECT_TRUE(token_at(*r, 1).is_ident("_"));
    // is_valid_ident follows the same rules as lexing: `r#type` is accepted, but `self` has no raw
    // form, and a name can't be empty, start with a digit or contain a dash.
    EXPECT_TRUE(mv::is_valid_ident("r#type"));
    EXPECT_TRUE(mv::is_valid_ident("_"));
    EXPECT_FALSE(mv::is_valid_ident("r#self"));
    EXPECT_FALSE(mv::is_valid_ident("1a"));
    EXPECT_FALSE(mv::is_valid_ident("a-b"));
    EXPECT_FALSE(mv::is_valid_ident(""));
}

// A tick starts a character literal when a closing quote follows the one character or escape, as
// in `'a'`. Otherwise it is a joint `'` punct followed by the name as an identifier, so a lifetime
// takes two tokens.
TEST(LexerLifetimes, CharVersusLifetime) {
    struct Case { const char* src; const char* tokens; };
    const Case cases[] = {
        {"'a'", "«'a'»"},
        {"'a", "'j a"},
        {"'static", "'j static"},
        {"'_", "'j _"},
        {"'\\''", "«'\\''»"},
        {"'r#a", "'j r#a"},
        {"&'a T", "& 'j a T"},
        {"&'a'", "& «'a'»"},
        {"<'a, 'b: 'a>", "< 'j a , 'j b : 'j a >"},
        {"for<'a> fn(&'a u8)", "for < 'j a > fn (& 'j a u8)"},
        {"'a: loop {}", "'j a : loop {}"},
    };
    for (const auto& c : cases) EXPECT_EQ(lexed(c.src), c.tokens) << c.src;
}

// A punct is joint only when the very next character is another operator character. Whitespace, a
// comment, an identifier or a bracket in between makes it stand alone.
TEST(LexerPunct, JointOnlyBeforeAnotherPunct) {
    struct Case { const char* src; const char* tokens; };
    // In `a::<B>::c` both first colons are joint, since `:` and then `<` follow directly, but `<`
    // is not, as `B` comes next. The tick of a lifetime doesn't count as a follower: in `=>'a` the
    // `>` stands alone.
    const Case cases[] = {
        {"::std", ":j : std"},
        {"a -> b", "a -j > b"},
        {"x += 1", "x +j = «1»"},
        {"a::<B>::c", "a :j :j < B >j :j : c"},
        {"#[x] #![y]", "# [x] #j ! [y]"},
        {"+ +", "+ +"},
        {"+/* c */+", "+ +"},
        {"+// c\n+", "+ +"},
        {"$x ? @ ~ ^ % |", "$ x ? @ ~ ^ % |"},
        {"a;b,c", "a ; b , c"},
        {"..=", ".j .j ="},
        {"=>'a", "=j > 'j a"},
    };
    for (const auto& c : cases) EXPECT_EQ(lexed(c.src), c.tokens) << c.src;
}

TEST(LexerComments, OrdinaryCommentsVanish) {
    EXPECT_EQ(lexed("a /* one /* two /* three */ */ still */ b"), "a b");
    EXPECT_EQ(lexed("a // to the end\nb"), "a b");
    EXPECT_EQ(lexed("a //// four slashes\nb"), "a b");
    EXPECT_EQ(lexed("a /**/ b /***/ c /*** x */ d"), "a b c d");
    EXPECT_EQ(lexed("a // trailing"), "a");
    EXPECT_EQ(lexed("/* a */"), "");
}

// An outer doc comment becomes `# [doc = literal]`, and an inner one has a `!` after a joint `#`.
// The text is kept as written, including its leading space, the newlines of a block and any nested
// comment markers.
TEST(LexerComments, DocCommentsBecomeDocAttributes) {
    struct Case { const char* src; const char* tokens; };
    // The literal is a raw string with just enough hashes not to end early: none without a quote
    // in the text, one for `"quote"`, and two for `a "# b`, because `"#` would close a string with
    // one hash.
    const Case cases[] = {
        {"/// text", "# [doc = «r\" text\"»]"},
        {"///text", "# [doc = «r\"text\"»]"},
        {"///", "# [doc = «r\"\"»]"},
        {"//! inner", "#j ! [doc = «r\" inner\"»]"},
        {"/** block */", "# [doc = «r\" block \"»]"},
        {"/*! inner block */", "#j ! [doc = «r\" inner block \"»]"},
        {"/*!*/", "#j ! [doc = «r\"\"»]"},
        {"/** a /* nested */ b */", "# [doc = «r\" a /* nested */ b \"»]"},
        {"/// has \"quote\"", "# [doc = «r#\" has \"quote\"\"#»]"},
        {"/// a \"# b", "# [doc = «r##\" a \"# b\"##»]"},
        {"/// only # hash", "# [doc = «r\" only # hash\"»]"},
        {"/** two\n  lines */", "# [doc = «r\" two\n  lines \"»]"},
        {"/// a\n/// b\nstruct S;", "# [doc = «r\" a\"»] # [doc = «r\" b\"»] struct S ;"},
        {"x;/// d\ny", "x ; # [doc = «r\" d\"»] y"},
        {"/// bare\rcr", "error: bare CR not allowed in doc comment"},
    };
    for (const auto& c : cases) EXPECT_EQ(lexed(c.src), c.tokens) << c.src;
}

TEST(LexerComments, DocLiteralValueIsTheCommentText) {
    // The doc literal must read back as the comment text, whatever it contains.
    const char* texts[] = {" plain", " \"quoted\"", " \"#\"## mixed", " back\\slash", ""};
    for (const char* text : texts) {
        const std::string source = std::string("///") + text;
        auto r = mv::lex(source);
        ASSERT_TRUE(r) << text;
        // The attribute's tokens are `#` and the bracket group; inside the group, `doc` and `=`
        // come before the literal at index 2.
        const TokenTree& lit = token_at(token_at(*r, 1).contents(), 2);
        ASSERT_TRUE(lit.is_literal());
        // Too few hashes would end the raw string early, and lexing it again would then give an
        // error or more than one token.
        auto again = mv::lex(lit.text);
        ASSERT_TRUE(again) << lit.text;
        ASSERT_EQ(again->level_size(), 1u) << lit.text;
        // A raw string's value is the text between its quotes.
        std::string_view t = lit.text;
        // The index of the first quote equals the length of the prefix, `r` plus the hashes. The
        // text is followed by a quote and the same hashes, so its length is the size minus twice
        // the index minus one: `r#"x"#` has size 6 and index 2, which leaves 1.
        std::size_t open = t.find('"');
        EXPECT_EQ(t.substr(open + 1, t.size() - 2 * open - 1), text);
    }
}

TEST(LexerSpans, EveryTokenMapsToItsCharacters) {
    SourceMap map;
    auto r = mv::lex("struct S<'a> {\n    é: &'a u8,\n}", &map);
    ASSERT_TRUE(r);
    const TokenStream& ts = *r;
    // Both ends are inclusive, so the six letters of `struct` are 1:1-1:6 and a token of one
    // character has equal ends.
    auto range = [&](const TokenTree& t) {
        auto rg = map.range(t.span);
        return pos_str(rg.first) + "-" + pos_str(rg.last);
    };
    // Counts the top level only: `struct`, `S`, `<`, the tick, `a`, `>` and the brace group, whose
    // contents are not included.
    ASSERT_EQ(ts.level_size(), 7u);
    EXPECT_EQ(range(token_at(ts, 0)), "1:1-1:6");
    EXPECT_EQ(range(token_at(ts, 1)), "1:8-1:8");
    EXPECT_EQ(range(token_at(ts, 2)), "1:9-1:9");
    EXPECT_EQ(range(token_at(ts, 3)), "1:10-1:10");  // the tick
    EXPECT_EQ(range(token_at(ts, 4)), "1:11-1:11");  // the lifetime's name
    EXPECT_EQ(range(token_at(ts, 5)), "1:12-1:12");
    EXPECT_EQ(range(token_at(ts, 6)), "1:14-3:1");
}

TEST(LexerSpans, GroupsCoverTheirDelimitersAndColumnsCountCharacters) {
    SourceMap map;
    // Columns count characters and not bytes: `é` takes two bytes in UTF-8, yet the colon after it
    // is at column 6. The string literal contains a real newline, so its range ends on the next
    // line and `z` is counted from there.
    auto r = mv::lex("{\n    é: &'a u8,\n} \"ü\nx\" z", &map);
    ASSERT_TRUE(r);
    const TokenStream& ts = *r;
    auto range = [&](const TokenTree& t) {
        auto rg = map.range(t.span);
        return pos_str(rg.first) + "-" + pos_str(rg.last);
    };
    ASSERT_EQ(ts.level_size(), 3u);
    EXPECT_EQ(range(token_at(ts, 0)), "1:1-3:1");
    // A group's span runs from its opening to its closing delimiter, while the tokens inside keep
    // spans of their own.
    const mv::TokenRun body = token_at(ts, 0).contents();
    ASSERT_EQ(body.level_size(), 7u);
    EXPECT_EQ(range(token_at(body, 0)), "2:5-2:5");   // é, one column
    EXPECT_EQ(range(token_at(body, 1)), "2:6-2:6");   // :
    EXPECT_EQ(range(token_at(body, 2)), "2:8-2:8");   // &
    EXPECT_EQ(range(token_at(body, 5)), "2:12-2:13"); // u8
    EXPECT_EQ(range(token_at(ts, 1)), "3:3-4:2");     // a two-line string
    EXPECT_EQ(range(token_at(ts, 2)), "4:4-4:4");
    // The call site has no characters in the source; looking it up gives the empty default range
    // instead of failing.
    EXPECT_EQ(map.range(mv::call_site), mv::SourceRange{});
}

// The tokens made for a doc comment have no characters of their own, so they all point at the
// comment. An error on the attribute or on its literal is then shown where the user wrote the
// text.
TEST(LexerSpans, DocAttributeTokensShareTheCommentSpan) {
    SourceMap map;
    auto r = mv::lex("  /// doc\nx", &map);
    ASSERT_TRUE(r);
    auto rg = map.range(token_at(*r, 0).span);
    EXPECT_EQ(pos_str(rg.first) + "-" + pos_str(rg.last), "1:3-1:9");
    EXPECT_EQ(map.range(token_at(token_at(*r, 1).contents(), 2).span), rg);
}

TEST(LexerSpans, WithoutAMapEverythingIsCallSite) {
    auto r = mv::lex("a (b [c]) \"d\"");
    ASSERT_TRUE(r);
    // Steps through the flat array by entry count, which also reaches the tokens inside groups; a
    // range-for would visit just one level.
    for (const TokenTree* t = r->data(); t != r->data() + r->entries(); ++t) EXPECT_EQ(t->span, mv::call_site);
}

// Errors within a literal are reported at the start of the literal: the bad digit in `0b102` is at
// column 5, but the error is at 1:1. The stray character in `r##a` is the exception, reported at
// its own column.
TEST(LexerErrors, MessagesWithPositions) {
    struct Case { const char* src; const char* error; };
    // When several groups are open at the end, the innermost one is named: in `x {` and then `(`
    // it is the parenthesis at 2:2. The columns count characters here too, so `€` after `é` and a
    // space is at column 3.
    const Case cases[] = {
        {"a )", "unexpected closing delimiter `)` @1:3"},
        {"(\n  ]", "mismatched closing delimiter `]` @2:3"},
        {"x {\n (", "unclosed delimiter `(` @2:2"},
        {"a \"abc", "unterminated double quote string @1:3"},
        {"b\"abc", "unterminated double quote byte string @1:1"},
        {"c\"abc", "unterminated C string @1:1"},
        {"' ", "unterminated character literal @1:1"},
        {"'a\n", "no error"},  // a lifetime
        {"x /* a /* b */", "unterminated block comment @1:3"},
        {"a \\ b", "unknown start of token: \\ @1:3"},
        {"é €", "unknown start of token: € @1:3"},
        {"x 😀", "unknown start of token: 😀 @1:3"},
        {"r#\"abc\"", "unterminated raw string @1:1"},
        {"r##\"abc\"#", "unterminated raw string @1:1"},
        {"r##a", "found invalid character; only `#` is allowed in raw string delimitation @1:4"},
        {" 0x", "no valid digits found for number @1:2"},
        {"0b", "no valid digits found for number @1:1"},
        {"1e", "expected at least one digit in exponent @1:1"},
        {"1.5e+x", "expected at least one digit in exponent @1:1"},
        {"0b102", "invalid digit for a base 2 literal @1:1"},
        {"0o8", "invalid digit for a base 8 literal @1:1"},
        {"0x1.5", "hexadecimal float literal is not supported @1:1"},
        {"\"\\q\"", "unknown character escape: `q` @1:1"},
        {"\"\\x80\"", "out of range hex escape: must be a character in the range [\\x00-\\x7f] @1:1"},
        {"\"\\u{D800}\"", "invalid unicode character escape @1:1"},
        {"\"\\u{1234567}\"", "overlong unicode escape @1:1"},
        {"b\"é\"", "non-ASCII character in byte string literal @1:1"},
        {"b'\\u{41}'", "unicode escape in byte string @1:1"},
        {"c\"a\\0\"", "null characters in C string literals are not supported @1:1"},
        {"'ab'", "character literal may only contain one codepoint @1:1"},
        {"''", "empty character literal @1:1"},
        {"'''", "character constant must be escaped: `'` @1:1"},
        {"'1a", "lifetimes cannot start with a number @1:1"},
        {"foo\"x\"", "prefix `foo` is unknown @1:1"},
        {"k#x", "prefix `k` is unknown @1:1"},
        {"r#self", "`self` cannot be a raw identifier @1:1"},
        {"r#_", "`_` cannot be a raw identifier @1:1"},
    };
    for (const auto& c : cases) EXPECT_EQ(lex_error(c.src), c.error) << c.src;
}

// The first message is at the wrong closing delimiter and the second at the opening one it fails
// to match. lex_error shows only the first, so the pair is checked here.
TEST(LexerErrors, MismatchAlsoPointsAtTheOpening) {
    SourceMap map;
    auto r = mv::lex("(\n  ]", &map);
    ASSERT_FALSE(r);
    ASSERT_EQ(r.error().messages().size(), 2u);
    EXPECT_EQ(r.error().messages()[1].message, "unclosed delimiter `(`");
    EXPECT_EQ(pos_str(map.range(r.error().messages()[1].start).first), "1:1");
}

// The whole source is refused, although the `a` before the bad byte would lex by itself.
TEST(LexerErrors, InvalidUtf8IsRejected) {
    auto r = mv::lex("a \xff b");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().first_message(), "source is not valid UTF-8");
}

TEST(LexerNesting, BoundedDepthWithoutRecursion) {
    auto nested = [](std::size_t depth, char open, char close) {
        return std::string(depth, open) + std::string(depth, close);
    };
    // The bound is inclusive: exactly max_nesting_depth open groups are accepted, and one more is
    // reported at the delimiter that goes over, whose column on this single line is the depth plus
    // one.
    const std::string deepest = nested(mv::max_nesting_depth, '(', ')');
    EXPECT_TRUE(mv::lex(deepest));
    EXPECT_EQ(lex_error(nested(mv::max_nesting_depth + 1, '[', ']')),
              "nesting too deep @1:" + std::to_string(mv::max_nesting_depth + 1));
    // Far deeper than any stack would survive if the lexer recursed.
    for (char open : {'(', '[', '{'}) {
        // None of these groups is closed, so the expected message shows that depth is checked as
        // each group opens; otherwise the missing closers would be reported at the end of the
        // source.
        const std::string opens(10000, open);
        auto r = mv::lex(opens);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().first_message(), "nesting too deep");
    }
    // Balanced input must fail the same way: closing the groups properly doesn't excuse the depth.
    const std::string deep = nested(10000, '{', '}');
    auto r = mv::lex(deep);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().first_message(), "nesting too deep");
}

// The counterpart of lexed for whole files. It uses the same notation, so the two entry points can
// be compared on how they treat the start of a source.
std::string lexed_file(std::string_view src) {
    auto r = mv::lex_file(src);
    if (!r) return "error: " + r.error().first_message();
    std::string out;
    lexer_dump(out, *r);
    return out;
}

// The BOM is removed first, so a shebang right behind it is still recognized and its line dropped.
// If the next token after `#!` is `[`, it is an inner attribute and has to stay, even with a
// comment and a newline in between.
TEST(LexerSource, BomAndShebangOnlyForFiles) {
    EXPECT_EQ(lexed_file("\xEF\xBB\xBFstruct S;"), "struct S ;");
    EXPECT_EQ(lexed_file("#!/usr/bin/env run\nstruct S;"), "struct S ;");
    EXPECT_EQ(lexed_file("\xEF\xBB\xBF#!/bin/x\nS"), "S");
    EXPECT_EQ(lexed_file("#![allow(x)]\nstruct S;"), "#j ! [allow (x)] struct S ;");
    EXPECT_EQ(lexed_file("#! // c\n [a]"), "#j ! [a]");
    // A fragment (template, string contents, printed tokens) keeps its `#!`.
    EXPECT_EQ(lexed("#! x"), "#j ! x");
    // In a fragment a BOM is just a character that can't start a token.
    EXPECT_EQ(lexed("\xEF\xBB\xBFS"), "error: unknown start of token: \xEF\xBB\xBF");
}

TEST(LexerSource, CrlfAndUnicodeWhitespace) {
    SourceMap map;
    // The C++ literal is in two pieces because a hex escape takes all the hex digits that follow,
    // and `ab` would become part of it. The BOM takes up no column, so the identifier starts at
    // 1:1.
    auto r = mv::lex_file("\xEF\xBB\xBF" "ab", &map);
    ASSERT_TRUE(r);
    EXPECT_EQ(pos_str(map.range(token_at(*r, 0).span).first), "1:1");
    // CRLF never leaks into doc text or literals.
    EXPECT_EQ(lexed("/// a\r\n\"x\r\ny\""), "# [doc = «r\" a\"»] «\"x\ny\"»");
    // A no-break space is not whitespace in Rust, while the line separator and the left-to-right
    // mark in the next check are.
    EXPECT_EQ(lexed("a\u00A0b"), "error: unknown start of token: \u00A0");
    EXPECT_EQ(lexed("a\u2028b\u200Ec"), "a b c");
}

// The printed text may differ from the source in layout, and doc comments come back as attributes;
// only the tokens have to survive. That depends on to_source putting spaces where neighbours would
// merge and none inside joint operators such as `>>=`.
TEST(LexerRoundTrip, ToSourceRelexesToTheSameTokens) {
    // The first source is a C++ raw string, so its backslashes belong to the Rust code. It ends at
    // the first closing parenthesis directly followed by a double quote, so Rust text added to it
    // must not contain that pair.
    const char* sources[] = {
        R"(/// A documented type.
#[derive(JsonSchema)]
#[serde(rename_all = "camelCase", deny_unknown_fields)]
pub struct Wrapper<'a, T: ?Sized + 'a, const N: usize = 3>
where
    T: Clone + for<'b> Fn(&'b str) -> Option<T>,
{
    //! inner
    #[serde(default = "default_x", with = r#"a"b"#)]
    pub(crate) x: &'a [u8; N],
    r#type: ::std::collections::HashMap<String, Vec<(i32, f64)>>,
    c: [char; 2], // 'x', '\''
    bytes: Option<b"\xff">,
    v: Thing<{ 1 + 2 }, 1..=2, 0x1F, 1.5e-3f64, 'c', b'\n', "s\n\"", c"c">,
}
enum E { A = -1, B(u8) = 1 << 2, C { x: u8 } }
/** block */ fn f() -> ! { x += 1; y >>= 2; a::<b>() && c || !d }
)",
        "a.0.1 + 1. - 1..2",
        "'a: loop { break 'a; } '\\u{1F600}' \"\\u{1F600}\"",
    };
    for (const char* src : sources) {
        auto first = mv::lex(src);
        ASSERT_TRUE(first) << first.error().first_message();
        // A wrong space would show up here: in `1. - 1..2`, printing the range's first dot apart
        // from the second would lose its joint spacing.
        std::string printed = mv::to_source(*first);
        auto second = mv::lex(printed);
        ASSERT_TRUE(second) << printed << ": " << second.error().first_message();
        EXPECT_TRUE(mv::same_tokens(*first, *second)) << printed;
    }
}

}  // namespace
