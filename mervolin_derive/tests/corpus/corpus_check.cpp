// Proves the parser against real code: lexes each Rust file named on stdin
// (one path a line), finds every item-level struct / enum / union definition
// (top level and inside inline `mod` blocks, never inside macro bodies) with
// its outer attributes and visibility, parses it as a derive input and checks
// that printing gives back the same tokens and spans.
//
// Output, one record a line, tab-separated:
//   LEX_FAIL <file> <line> <message>
//   PARSE_FAIL <file> <line> <message>
//   ROUNDTRIP_FAIL <file> <line> <message>
//   SUMMARY files=<n> definitions=<n> parsed=<n>
// The driver (run_corpus.py) decides which lex / parse failures count.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "../same_spans.hpp"
#include "syntax/lexer.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace {

using namespace mv;

struct Stats {
    long files = 0;
    long definitions = 0;
    long parsed = 0;
};

using mv::test::same_spans;

std::string one_line(std::string s) {
    for (char& c : s)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    return s;
}

class Checker {
public:
    Checker(const std::string& file, const SourceMap& map, Stats& stats) : file_(file), map_(map), stats_(stats) {}

    // Scans one item-level stream (a file, or an inline module's body).
    void scan(TokenRun run) {
        const TokenLevel ts(run);
        for (std::size_t i = 0; i < ts.size(); ++i) {
            const TokenTree& t = ts[i];
            if (!t.is_ident()) continue;
            bool next_is_ident = i + 1 < ts.size() && ts[i + 1].is_ident();
            if (t.text == "mod" && next_is_ident && i + 2 < ts.size() && ts[i + 2].is_group(Delimiter::Brace)) {
                scan(ts[i + 2].contents());
                i += 2;
                continue;
            }
            // `macro_rules! m { ... }`, `m! { ... }`: the body is not items.
            bool is_def = (t.text == "struct" || t.text == "enum" || t.text == "union") && next_is_ident &&
                          !(i > 0 && ts[i - 1].is_punct('!')) && !(i > 0 && ts[i - 1].is_ident("fn"));
            if (t.text == "union" && i > 0 && (ts[i - 1].is_punct(':') || ts[i - 1].is_punct('.'))) is_def = false;
            if (!is_def) continue;
            std::size_t end = find_end(ts, i, t.text == "struct");
            if (end == 0) continue;
            check(ts, start_of(ts, i), end);
            i = end - 1;
        }
    }

private:
    // Back from the keyword over the visibility and outer attributes.
    static std::size_t start_of(const TokenLevel& ts, std::size_t k) {
        std::size_t j = k;
        if (j >= 2 && ts[j - 1].is_group(Delimiter::Parenthesis) && ts[j - 2].is_ident("pub"))
            j -= 2;
        else if (j >= 1 && ts[j - 1].is_ident("pub"))
            j -= 1;
        while (j >= 2 && ts[j - 1].is_group(Delimiter::Bracket) && ts[j - 2].is_punct('#')) j -= 2;
        return j;
    }

    // One past the definition's last token, or 0 when it does not end.
    static std::size_t find_end(const TokenLevel& ts, std::size_t k, bool is_struct) {
        int angle = 0;
        for (std::size_t i = k + 2; i < ts.size(); ++i) {
            const TokenTree& t = ts[i];
            if (t.is_punct('<')) ++angle;
            if (t.is_punct('>') && !(ts[i - 1].is_punct('-') && ts[i - 1].spacing == Spacing::Joint) && angle > 0)
                --angle;
            if (angle > 0) continue;
            if (t.is_group(Delimiter::Brace)) return i + 1;
            if (is_struct && t.is_punct(';')) return i + 1;
        }
        return 0;
    }

    unsigned line_of(Span s) const { return map_.range(s).first.line; }

    void report(const char* kind, Span at, const std::string& message) {
        std::printf("%s\t%s\t%u\t%s\n", kind, file_.c_str(), line_of(at), one_line(message).c_str());
    }

    void check(const TokenLevel& ts, std::size_t start, std::size_t end) {
        ++stats_.definitions;
        TokenStream def(TokenRun(&ts[start], std::size_t(ts[end - 1].next_sibling() - &ts[start])));
        Arena arena;
        auto r = syn::parse_derive_input(arena, def);
        if (!r) {
            const auto& m = r.error().messages().front();
            report("PARSE_FAIL", m.start != call_site ? m.start : def.front().span, m.message);
            return;
        }
        TokenStream printed = syn::tokens_of(*r);
        if (!same_tokens(printed, def) || !same_spans(printed, def)) {
            report("ROUNDTRIP_FAIL", def.front().span, "printed: " + to_source(printed));
            return;
        }
        ++stats_.parsed;
    }

    const std::string& file_;
    const SourceMap& map_;
    Stats& stats_;
};

}  // namespace

int main() {
    Stats stats;
    std::string path;
    while (std::getline(std::cin, path)) {
        if (path.empty()) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::printf("LEX_FAIL\t%s\t0\tcannot read file\n", path.c_str());
            continue;
        }
        std::stringstream buf;
        buf << in.rdbuf();
        std::string src = buf.str();
        ++stats.files;
        // The texts the lexer makes (doc comments), for this file's tokens.
        Arena texts;
        TextScope text_scope(texts);
        SourceMap map;
        auto tokens = lex(src, &map);
        if (!tokens) {
            const auto& m = tokens.error().messages().front();
            std::printf("LEX_FAIL\t%s\t%u\t%s\n", path.c_str(), map.range(m.start).first.line,
                        one_line(m.message).c_str());
            continue;
        }
        Checker(path, map, stats).scan(*tokens);
    }
    std::printf("SUMMARY files=%ld definitions=%ld parsed=%ld\n", stats.files, stats.definitions, stats.parsed);
    std::fflush(stdout);
    return 0;
}
