// Golden expansions: every tests/golden/NAME.rs is run through the derive as
// mervolin-expand would run it, and the output is compared, as tokens, with
// NAME.out.rs. When the derive reports errors, NAME.spans holds the expected
// `LINE:COL-LINE:COL: message` lines; otherwise NAME.spanned lists, as
// `LINE:COL text`, every output token that carries a span of the input (the
// call site is left out), so a span that moves fails the case. A first line `// args: --repr` selects
// JsonSchema_repr. With MERVOLIN_UPDATE_GOLDEN=1 the expected files are
// rewritten from the actual output instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "derive.hpp"
#include "syntax/lexer.hpp"
#include "syntax/pretty.hpp"

namespace {

namespace fs = std::filesystem;

// Opens in binary so the bytes reach the lexer and the comparisons unchanged, line endings
// included. A file that cannot be opened reads as an empty string, because the stream iterator is
// then at its end at once.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file, in binary so that each `\n` stays one byte and reads back the same
// through read_file.
void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// With `end` set it gives the last character of the span, otherwise the first. The call site has
// no place in the source, so an error reported there comes out as `0:0-0:0: message`.
std::string position(const mv::SourceMap& map, mv::Span span, bool end) {
    if (span == mv::call_site) return "0:0";
    mv::SourceRange r = map.range(span);
    mv::SourcePos p = end ? r.last : r.first;
    return std::to_string(p.line) + ":" + std::to_string(p.column);
}

std::string spans_text(const mv::SourceMap& map, const mv::Error& error) {
    std::string out;
    // Messages are written in the order the error holds them, so that order is part of what a
    // .spans file records. Start and end may be spans of different tokens: the range runs from the
    // first character of one to the last character of the other.
    for (const auto& m : error.messages())
        out += position(map, m.start, false) + "-" + position(map, m.end, true) + ": " + m.message + "\n";
    return out;
}

char open_char(mv::Delimiter d) {
    switch (d) {
        case mv::Delimiter::Parenthesis: return '(';
        case mv::Delimiter::Brace: return '{';
        case mv::Delimiter::Bracket: return '[';
        case mv::Delimiter::None: break;
    }
    return '$';  // an invisible group
}

// Depth-first, with a group's own line before those of its contents. Only where a token starts is
// recorded, and closing delimiters get no line.
void append_spanned(const mv::SourceMap& map, mv::TokenRun stream, std::string& out) {
    for (const auto& t : stream) {
        if (t.span != mv::call_site) {
            std::string text = t.is_group() ? std::string(1, open_char(t.delimiter)) : std::string(t.text);
            out += position(map, t.span, false) + " " + text + "\n";
        }
        // Outside the span check on purpose: a group made at the call site can still hold tokens
        // that carry the user's spans.
        if (t.is_group()) append_spanned(map, t.contents(), out);
    }
}

std::string spanned_text(const mv::SourceMap& map, const mv::TokenStream& tokens) {
    std::string out;
    append_spanned(map, tokens, out);
    return out;
}

std::vector<fs::path> golden_inputs() {
    std::vector<fs::path> inputs;
    fs::path dir = fs::path(MERVOLIN_TEST_DIR) / "golden";
    // Iterating a missing directory would throw while the suite is being set up, so the list is
    // returned empty instead.
    if (!fs::is_directory(dir)) return inputs;  // GoldenInputs.AreFound fails then
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        // Expected outputs end in `.rs` too and would otherwise be expanded as inputs of their
        // own. The size check drops a file named just `.rs`.
        if (e.is_regular_file() && name.size() > 3 && name.ends_with(".rs") && !name.ends_with(".out.rs"))
            inputs.push_back(e.path());
    }
    // Directory iteration has no fixed order; sorting keeps the cases in the same order from run
    // to run.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

class Golden : public testing::TestWithParam<fs::path> {};

TEST_P(Golden, ExpandsAsRecorded) {
    const fs::path input = GetParam();
    const std::string source = read_file(input);
    const bool repr = source.rfind("// args: --repr", 0) == 0;
    fs::path expected_path = input;
    expected_path.replace_extension(".out.rs");
    fs::path spans_path = input;
    spans_path.replace_extension(".spans");
    fs::path spanned_path = input;
    spanned_path.replace_extension(".spanned");

    mv::SourceMap map;
    auto tokens = mv::lex(source, &map);
    ASSERT_TRUE(tokens.ok()) << input << ": " << tokens.error().first_message();
    mv::Expansion expansion = mv::expand_derive(tokens.value(), repr);
    std::string actual_spans = expansion.error ? spans_text(map, *expansion.error) : "";
    std::string actual_spanned = expansion.error ? "" : spanned_text(map, expansion.tokens);

    // The variable only has to be set: an empty value or `0` also rewrites the files. Nothing is
    // compared in this mode.
    if (std::getenv("MERVOLIN_UPDATE_GOLDEN")) {
        write_file(expected_path, mv::pretty_source(expansion.tokens));
        // A file with nothing to record is removed rather than left stale, since the comparison
        // below takes a missing file as empty text.
        if (expansion.error)
            write_file(spans_path, actual_spans);
        else if (fs::exists(spans_path))
            fs::remove(spans_path);
        if (!actual_spanned.empty())
            write_file(spanned_path, actual_spanned);
        else if (fs::exists(spanned_path))
            fs::remove(spanned_path);
        return;
    }

    ASSERT_TRUE(fs::exists(expected_path)) << "missing " << expected_path << " (run make golden-update)";
    const std::string expected_source = read_file(expected_path);
    // Lexing the expected file makes its layout and comments irrelevant. It gets no source map, so
    // positions are compared separately through the two text files.
    auto expected = mv::lex(expected_source);
    ASSERT_TRUE(expected.ok()) << expected_path << ": " << expected.error().first_message();
    EXPECT_TRUE(mv::same_tokens(expansion.tokens, expected.value()))
        << input << "\n--- actual ---\n"
        << mv::pretty_source(expansion.tokens) << "--- expected ---\n"
        << mv::pretty_source(expected.value());
    // With no .spans file an unexpected error fails against empty text, and a recorded error that
    // no longer occurs fails the other way round.
    std::string expected_spans = fs::exists(spans_path) ? read_file(spans_path) : "";
    EXPECT_EQ(actual_spans, expected_spans) << input;
    std::string expected_spanned = fs::exists(spanned_path) ? read_file(spanned_path) : "";
    EXPECT_EQ(actual_spanned, expected_spanned) << input << " (spans of the output tokens)";
}

// gtest takes only letters, digits and underscores in a case name, and the names must be unique.
// The path below golden loses its `.rs` and the rest is replaced: `enums/tag-a.rs` becomes
// `enums_tag_a`, so `tag_a.rs` in the same folder would clash with it.
std::string case_name(const testing::TestParamInfo<fs::path>& info) {
    std::string rel = fs::relative(info.param, fs::path(MERVOLIN_TEST_DIR) / "golden").string();
    std::string name;
    for (char c : rel.substr(0, rel.size() - 3)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The directory is read when the test program starts, so a new input file becomes a case without a
// rebuild.
INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(golden_inputs()), case_name);

// Without cases the parameterized suite above would pass with nothing run.
TEST(GoldenInputs, AreFound) { EXPECT_FALSE(golden_inputs().empty()); }

}  // namespace
