// The ECMA-262 pattern check (`u` flag): a table of valid patterns, a table of
// faults with their offsets, and inputs that must neither recurse nor crash.
#include <gtest/gtest.h>

#include <string>

#include "syntax/pattern_syntax.hpp"
#include "syntax/regex_syntax.hpp"

namespace {

// A pattern passes when check_pattern returns nothing. The table leans on forms that look like
// faults but are not: the empty pattern, an empty alternative in `a|b||c`, the empty class `[]`
// and its negation `[^]`, and a `-` that stands for itself at either end of a class or right after
// a finished range, as in `[a-b-c]`.
TEST(PatternSyntax, AcceptsValidPatterns) {
    // Each entry is a C++ literal, so two backslashes here are one in the pattern: `"\\1"` is the
    // pattern `\1`. The bounds in `x{0010,10}` are equal as numbers although their digits differ
    // in length, so the order check has to ignore leading zeros.
    const char* valid[] = {
        "",
        "^[a-z_]+$",
        "^[0-9]{4}$",
        "a|b||c",
        "(a)(?:b)(?<year>\\d{4})\\k<year>\\1\\2",
        "a*?b+?c??d{2}?e{2,}f{2,3}",
        "x{0010,10}",
        "(?=a)(?!b)(?<=c)(?<!d)",
        "[]",
        "[^]",
        "[-a-]",
        "[a-b-c]",
        "[--a]",
        "[\\]\\-\\b\\\\]",
        "[\\d\\w\\s\\p{L}-]",
        "\\p{L}\\P{Lu}\\p{Script=Greek}\\p{sc=Latn}",
        "\\d\\D\\w\\W\\s\\S\\b\\B.",
        "\\f\\n\\r\\t\\v\\0\\cJ\\x41\\u0041\\u{1F600}\\uD83D\\uDE00",
        "\\^\\$\\\\\\.\\*\\+\\?\\(\\)\\[\\]\\{\\}\\|\\/",
        "(?<$name_1>a)(?<é>b)",
        "é+日本",
        "a\\\\b",
        "[\\u{10FFFF}]",
    };
    // EXPECT lets the loop go on after a failure, so one run lists all wrongly rejected patterns.
    for (const char* p : valid) {
        // The result is dereferenced only when it holds a fault; the conditional in the message
        // keeps an empty one from being read.
        auto error = mv::check_pattern(p);
        EXPECT_FALSE(error) << p << ": " << (error ? mv::describe(*error) : "");
    }
}

// One pattern that must be rejected, with the complete text the rejection must give.
struct Fault {
    const char* pattern;
    // The text ends in the offset, so a single string comparison pins both the kind of fault and
    // its place.
    const char* expected;  // describe()'s text
};

// The offset points at the construct to blame, not at where scanning stopped. In `(?<a>x)(?<a>y)`
// the first group fills offsets 0 to 6, so the duplicate is reported at 7, the opening of the
// second group. An unclosed construct is placed at its opening, while a bad character inside a
// name or property is placed at that character: `\p{a b}` gives 4, the space.
TEST(PatternSyntax, ReportsTheFirstFaultWithItsOffset) {
    // Bounds of a quantifier may be longer than any integer type holds:
    // `a{99999999999999999999,1}` must still come out as numbers out of order, not wrap round to a
    // small value that passes.
    const Fault faults[] = {
        {"[a-", "unclosed character class at offset 0"},
        {"ab[c", "unclosed character class at offset 2"},
        {"(a(b)", "unclosed group at offset 0"},
        {"a)", "unmatched `)` at offset 1"},
        {"*a", "nothing to repeat at offset 0"},
        {"a|*", "nothing to repeat at offset 2"},
        {"(*)", "nothing to repeat at offset 1"},
        {"a**", "nothing to repeat: the quantifier follows another one at offset 2"},
        {"a{2}+", "nothing to repeat: the quantifier follows another one at offset 4"},
        {"^*", "an assertion or lookaround cannot be repeated at offset 1"},
        {"\\b+", "an assertion or lookaround cannot be repeated at offset 2"},
        {"(?=a)*", "an assertion or lookaround cannot be repeated at offset 5"},
        {"a{", "incomplete quantifier: `{` starts `{n}`, `{n,}` or `{n,m}`; write `\\{` for the character at offset 1"},
        {"a{,3}", "incomplete quantifier: `{` starts `{n}`, `{n,}` or `{n,m}`; write `\\{` for the character at offset 1"},
        {"a{3,2}", "numbers out of order in quantifier at offset 1"},
        {"a{99999999999999999999,1}", "numbers out of order in quantifier at offset 1"},
        {"a}", "lone `}`: write `\\}` for the character at offset 1"},
        {"a]", "lone `]`: write `\\]` for the character at offset 1"},
        {"[z-a]", "range out of order in character class at offset 1"},
        {"[\\d-z]",
         "a range in a character class cannot have a class escape such as `\\d` at either end; write `\\-` for the "
         "character at offset 1"},
        {"[a-\\w]",
         "a range in a character class cannot have a class escape such as `\\d` at either end; write `\\-` for the "
         "character at offset 1"},
        {"(?i)abc",
         "invalid group: `(?` is followed by `:`, `=`, `!`, `<=`, `<!` or `<name>` (inline flags such as `(?i)` are "
         "not ECMA-262) at offset 0"},
        {"(?P<n>a)", "`(?P<name>` is not ECMA-262: write `(?<name>` at offset 0"},
        {"(?<1a>x)", "invalid character `1` in a group name at offset 3"},
        {"(?<a", "unclosed group name at offset 0"},
        {"(?<>a)", "empty group name at offset 0"},
        {"(?<a>x)(?<a>y)", "duplicate group name `a` at offset 7"},
        {"(a)\\2", "backreference `\\2` names no group (the pattern has 1) at offset 3"},
        {"\\k<x>(?<y>a)", "backreference `\\k<x>` names no group at offset 0"},
        {"\\k", "`\\k` is followed by `<name>` at offset 0"},
        {"\\Aabc\\z", "invalid escape `\\A`: not ECMA-262, write `^` or `$` at offset 0"},
        {"a\\-b", "invalid escape `\\-`: under the `u` flag only `^$\\.*+?()[]{}|/` are escaped at offset 1"},
        {"\\q", "invalid escape `\\q` at offset 0"},
        {"[\\B]", "invalid escape `\\B` in a character class at offset 1"},
        {"[\\1]", "invalid escape `\\1` in a character class at offset 1"},
        {"[\\#]",
         "invalid escape `\\#` in a character class: under the `u` flag only `^$\\.*+?()[]{}|/-` are escaped there at "
         "offset 1"},
        {"\\01", "`\\0` followed by a digit: octal escapes are not ECMA-262 under the `u` flag at offset 0"},
        {"\\c1", "`\\c` is followed by a letter at offset 0"},
        {"\\xg0", "`\\x` is followed by two hex digits at offset 0"},
        {"\\u12", "`\\u` is followed by four hex digits or `{...}` at offset 0"},
        {"\\u{}", "`\\u{` is followed by hex digits and `}` at offset 0"},
        {"\\u{110000}", "`\\u{...}` beyond U+10FFFF at offset 0"},
        {"\\p", "`\\p` is followed by `{property}` at offset 0"},
        {"\\p{L", "unclosed `\\p{` at offset 0"},
        {"\\p{}", "empty Unicode property at offset 0"},
        {"\\p{a b}", "invalid character ` ` in a Unicode property at offset 4"},
        {"a\\", "`\\` at the end of the pattern at offset 1"},
        // Offsets count characters, not bytes.
        {"éé[", "unclosed character class at offset 2"},
        // A fault of the syntax comes first; then, of the faults only the end
        // shows (open groups, backreferences), the earliest.
        {"\\k<a>[", "unclosed character class at offset 5"},
        {"\\2(", "backreference `\\2` names no group (the pattern has 1) at offset 0"},
    };
    for (const Fault& f : faults) {
        auto error = mv::check_pattern(f.pattern);
        // An accepted pattern has no fault to describe, so it is recorded as a failure and skipped
        // before the dereference below.
        if (!error) {
            ADD_FAILURE() << f.pattern << ": accepted";
            continue;
        }
        EXPECT_EQ(mv::describe(*error), f.expected) << f.pattern;
    }
}

// One pass with an explicit stack: deep nesting costs memory, not stack.
TEST(PatternSyntax, DeepNestingNeitherRecursesNorFails) {
    // Deep enough that a checker using one call frame per group would be likely to exhaust an
    // ordinary thread stack.
    const std::size_t depth = 200000;
    std::string deep(depth, '(');
    deep += 'a';
    deep += std::string(depth, ')');
    EXPECT_FALSE(mv::check_pattern(deep));
    auto unclosed = mv::check_pattern(std::string(depth, '('));
    ASSERT_TRUE(unclosed);
    // With all groups open, the one reported is the last opened, at index 199999. This agrees with
    // `(a(b)` in the fault table, which gives 0 because its inner group is closed and only the
    // outer one is left.
    EXPECT_EQ(unclosed->offset, depth - 1);
    // Only the presence of a fault is checked here, not its offset.
    EXPECT_TRUE(mv::check_pattern(std::string(depth, '[')));
}

// Malformed UTF-8 and every byte value: an error or a pass, never a crash.
TEST(PatternSyntax, AnyBytesAreSafe) {
    // The counter is an int because a char cannot hold 256, and the loop would then never end.
    for (int b = 0; b < 256; ++b) {
        // Each prefix leaves the checker in the middle of a construct, so that the byte arrives as
        // plain text, after a backslash, in a class, in a group name, in a code point escape, in a
        // property and in a quantifier.
        for (const char* around : {"", "\\", "[", "(?<", "\\u{", "\\p{", "a{"}) {
            // Appending a char keeps byte 0 as a real character of the string, so the NUL case is
            // tested too.
            std::string p = std::string(around) + char(b);
            (void)mv::check_pattern(p);
        }
    }
    // The class is never closed and 0xff cannot occur in UTF-8, so this input must be refused, not
    // merely survived.
    EXPECT_TRUE(mv::check_pattern("[\xff"));
}

// What the derive escapes for `contains` is always a valid pattern.
TEST(PatternSyntax, EscapedTextIsValid) {
    std::string all;
    // Runs over the 95 printable ASCII characters. After `~` (126) the counter becomes 127, which
    // a signed char still holds, so the loop ends without overflow.
    for (char c = ' '; c <= '~'; ++c) all += c;
    // An escape that put a backslash before all punctuation would fail here, since the fault table
    // rejects `\-` outside a class.
    auto error = mv::check_pattern(mv::escape(all));
    EXPECT_FALSE(error) << (error ? mv::describe(*error) : "");
}

}  // namespace
