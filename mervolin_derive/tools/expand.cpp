// mervolin-expand [--repr] [--spans] [FILE]
//
// Reads one type definition as Rust source (from FILE or stdin), runs the same
// derive as the proc macro and prints the generated tokens as Rust source.
// Exit status: 0 expansion without errors, 1 the output is compile errors
// (still printed), 2 usage or I/O error.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "derive.hpp"
#include "syntax/lexer.hpp"
#include "syntax/pretty.hpp"

namespace {

const char* const kUsage = "usage: mervolin-expand [--repr] [--spans] [FILE]\n";

// fread returns 0 both at end of input and on failure, so ferror decides the result. On false, out
// may still hold the bytes read before the failure.
bool read_all(std::FILE* f, std::string& out) {
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    return !std::ferror(f);
}

// With end set, the result is the last position of the span's range, otherwise the first, as
// line:column. A call_site span yields 0:0 without being looked up in the map.
std::string position(const mv::SourceMap& map, mv::Span span, bool end) {
    if (span == mv::call_site) return "0:0";
    mv::SourceRange r = map.range(span);
    mv::SourcePos p = end ? r.last : r.first;
    return std::to_string(p.line) + ":" + std::to_string(p.column);
}

// Each message takes its start from one span and its end from another, giving lines such as
// "3:5-3:9: message". They go to stderr so that stdout holds only the expansion.
void report_spans(const mv::SourceMap& map, const mv::Error& error) {
    for (const auto& m : error.messages()) {
        std::string line = position(map, m.start, false) + "-" + position(map, m.end, true) + ": " + m.message + "\n";
        std::fputs(line.c_str(), stderr);
    }
}

int run(int argc, char** argv) {
    bool repr = false, spans = false;
    const char* path = nullptr;
    // Arguments act from left to right: --help before an unknown option exits 0, after it the exit
    // status is already 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repr") == 0) {
            repr = true;
        } else if (std::strcmp(argv[i], "--spans") == 0) {
            spans = true;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "mervolin-expand: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        } else if (path) {
            std::fputs(kUsage, stderr);
            return 2;
        } else {
            // A lone "-" also lands here, because the option test needs a character after the
            // dash.
            path = argv[i];
        }
    }

    std::string source;
    std::FILE* in = path && std::strcmp(path, "-") != 0 ? std::fopen(path, "rb") : stdin;
    if (!in) {
        // path is non-null here, since this failure comes from fopen, which is called only with a
        // path.
        std::fprintf(stderr, "mervolin-expand: cannot open %s: %s\n", path, std::strerror(errno));
        return 2;
    }
    bool read_ok = read_all(in, source);
    if (in != stdin) std::fclose(in);
    if (!read_ok) {
        std::fprintf(stderr, "mervolin-expand: cannot read %s\n", path ? path : "standard input");
        return 2;
    }

    // The texts the lexer and the error report make; the tokens view `source` too.
    mv::Arena texts;
    // Locals die in reverse order, so source and texts must stay declared above tokens and
    // expansion, which can refer to their characters.
    mv::TextScope text_scope(texts);
    mv::SourceMap map;
    auto tokens = mv::lex_file(source, &map);
    mv::Expansion expansion;
    if (tokens) {
        expansion = mv::expand_derive(tokens.value(), repr);
    } else {
        // A lexer failure takes the same form as a failed derive, so printing, --spans and the
        // exit status need no separate case.
        expansion.tokens = tokens.error().to_compile_error();
        expansion.error = tokens.error();
    }
    std::fputs(mv::pretty_source(expansion.tokens).c_str(), stdout);
    if (expansion.error && spans) report_spans(map, *expansion.error);
    return expansion.error ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mervolin-expand: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "mervolin-expand: internal error\n");
    }
    // Reached only after a caught exception; status 1 stays reserved for printed compile errors.
    return 2;
}
