// Every code template of the core parses: each `Template name("...")` of the
// sources is read out of the file and parsed here, so that a typo in one
// fails the test suite instead of showing as `compile_error!` in the
// expansions that reach it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "syntax/quote.hpp"

namespace {

struct Found {
    std::string where;  // file:line
    std::string text;
};

// The C++ string literal at `i` (raw or plain, with escapes), appended to
// `out`; the position after it, or npos when there is none.
std::size_t read_literal(const std::string& src, std::size_t i, std::string& out) {
    if (src.compare(i, 2, "R\"") == 0) {
        std::size_t open = src.find('(', i + 2);
        if (open == std::string::npos) return std::string::npos;
        std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
        std::size_t end = src.find(close, open + 1);
        if (end == std::string::npos) return std::string::npos;
        out += src.substr(open + 1, end - open - 1);
        return end + close.size();
    }
    if (src[i] != '"') return std::string::npos;
    for (std::size_t j = i + 1; j < src.size(); ++j) {
        if (src[j] == '"') return j + 1;
        if (src[j] == '\\' && j + 1 < src.size()) {
            char e = src[++j];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            out += src[j];
        }
    }
    return std::string::npos;
}

std::size_t skip_space(const std::string& src, std::size_t i) {
    while (i < src.size() && std::isspace(static_cast<unsigned char>(src[i]))) ++i;
    return i;
}

// The templates of one source: `Template name(` followed by one or more
// adjacent string literals.
void templates_in(const std::string& src, const std::string& name, std::vector<Found>& out) {
    for (std::size_t at = src.find("Template "); at != std::string::npos; at = src.find("Template ", at + 1)) {
        std::size_t i = at + 9;
        while (i < src.size() && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_')) ++i;
        if (i == at + 9 || i >= src.size() || src[i] != '(') continue;
        std::string text;
        std::size_t next = skip_space(src, i + 1);
        bool any = false;
        for (std::size_t after; next < src.size() && (after = read_literal(src, next, text)) != std::string::npos;) {
            any = true;
            next = skip_space(src, after);
        }
        if (!any) continue;
        std::size_t line = 1 + std::count(src.begin(), src.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        out.push_back({name + ":" + std::to_string(line), std::move(text)});
    }
}

void templates_of(const std::filesystem::path& file, std::vector<Found>& out) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    templates_in(ss.str(), file.filename().string(), out);
}

TEST(Templates, EveryTemplateOfTheCoreParses) {
    std::vector<Found> found;
    const std::filesystem::path src = std::filesystem::path(MERVOLIN_TEST_DIR) / ".." / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src))
        if (entry.path().extension() == ".cpp") templates_of(entry.path(), found);
    ASSERT_FALSE(found.empty()) << "no template found under " << src;
    for (const Found& f : found) {
        mv::ParsedTemplate t(f.text);
        EXPECT_FALSE(t.error()) << f.where << ": " << (t.error() ? t.error()->first_message() : "") << "\n"
                                << f.text;
    }
}

// Raw, plain and adjacent literals are read as the compiler joins them; a
// template made from anything else is not one to check here.
TEST(Templates, LiteralsAreReadAsTheCompilerReadsThem) {
    const std::string src = R"src(
        static const Template a("x \"#y\"");
        static const Template b(R"(z)");
        static const Template c(
            "p"
            R"x(q)x");
        Template d(text);
    )src";
    std::vector<Found> found;
    templates_in(src, "f.cpp", found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].text, "x \"#y\"");
    EXPECT_EQ(found[1].text, "z");
    EXPECT_EQ(found[2].text, "pq");
    EXPECT_EQ(found[2].where, "f.cpp:4");
}

}  // namespace
