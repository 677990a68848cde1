// Fixtures for the serde view and attribute item tests: Rust sources lexed
// with a span map, so that an error can be shown as the source text it covers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "attr/items.hpp"
#include "model/container.hpp"
#include "syntax/lexer.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"
#include "parse_support.hpp"

namespace serde_test {

// One recorded message and the source text its span range covers ("" for
// the call site).
struct Msg {
    std::string message;
    std::string at;
    friend bool operator==(const Msg&, const Msg&) = default;
    friend void PrintTo(const Msg& m, std::ostream* os) { *os << "{\"" << m.message << "\" at `" << m.at << "`}"; }
};

struct Parsed {
    std::string text;
    mv::SourceMap map;
    mv::syn::DeriveInput input;
    std::vector<std::size_t> line_starts;

    // Byte offset of a 1-based line and code-point column.
    std::size_t offset(mv::SourcePos p) const {
        std::size_t off = line_starts[p.line - 1];
        for (std::uint32_t col = 1; col < p.column; ++col) {
            std::size_t len = 1;
            mv::decode_utf8(text, off, len);
            off += len;
        }
        return off;
    }

    std::string covered(mv::Span start, mv::Span end) const {
        if (start == mv::call_site || end == mv::call_site) return "";
        mv::SourcePos first = map.range(start).first;
        mv::SourcePos last = map.range(end).last;
        std::size_t a = offset(first), b = offset(last);
        std::size_t len = 1;
        mv::decode_utf8(text, b, len);
        return text.substr(a, b + len - a);
    }

    std::vector<Msg> messages(const mv::Error& e) const {
        std::vector<Msg> out;
        for (const auto& m : e.messages()) out.push_back({m.message, covered(m.start, m.end)});
        return out;
    }
};

// Parses one derive input; a failure fails the test.
inline std::unique_ptr<Parsed> parse(std::string_view code) {
    auto p = std::make_unique<Parsed>();
    p->text = std::string(code);
    p->line_starts.push_back(0);
    for (std::size_t i = 0; i < p->text.size(); ++i)
        if (p->text[i] == '\n') p->line_starts.push_back(i + 1);
    auto tokens = mv::lex(p->text, &p->map);
    EXPECT_TRUE(tokens.ok()) << code;
    if (!tokens) return p;
    auto input = mv::test::parse_derive_input(*tokens);
    EXPECT_TRUE(input.ok()) << code << ": " << (input ? "" : input.error().first_message());
    if (input) p->input = std::move(*input);
    return p;
}

struct ReadResult {
    std::unique_ptr<Parsed> parsed;
    mv::attr::InputItems items;
    std::optional<mv::model::Container> view;
    std::vector<Msg> errors;

    const mv::model::Container& cont() const { return *view; }
    const mv::model::Field& field(std::size_t i) const { return view->data.fields.at(i); }
    const mv::model::Variant& variant(std::size_t i) const { return view->data.variants.at(i); }
};

// Makes every `serde(...)` item a setting, unfiltered and alone.
inline void read_every_serde_item(mv::attr::NodeItems& node) {
    node.serde_settings.clear();
    for (std::size_t i = 0; i < node.serde.size(); ++i) node.serde_settings.push_back({mv::attr::Source::Serde, i});
}

inline void read_every_serde_item(mv::attr::InputItems& items) {
    read_every_serde_item(items.container);
    for (auto& f : items.fields) read_every_serde_item(f);
    for (auto& v : items.variants) {
        read_every_serde_item(v.attrs);
        for (auto& f : v.fields) read_every_serde_item(f);
    }
}

// Reads the serde view of `code`: with `as_derive`, from the settings the
// derive takes (serde's items merged with `mervolin`'s, filtered); otherwise
// from every `serde(...)` item, the way serde reads them.
inline ReadResult read(std::string_view code, bool as_derive = false) {
    ReadResult r;
    r.parsed = parse(code);
    mv::attr::Ctxt cx(mv::test::test_arena());
    r.items = mv::attr::read_input_items(cx, r.parsed->input);
    if (!as_derive) read_every_serde_item(r.items);
    r.view = mv::model::read_serde_model(cx, r.parsed->input, r.items);
    auto st = cx.check();
    if (!st) r.errors = r.parsed->messages(st.error());
    return r;
}

// Whitespace-free comparison of token sequences: both sides as lexed source.
// A node's names as strings, to compare with a list of them.
inline std::vector<std::string> strings(const mv::Run<std::string_view>& names) {
    return std::vector<std::string>(names.begin(), names.end());
}

inline std::string norm(std::string_view code) {
    auto t = mv::lex(mv::store_text(code));
    EXPECT_TRUE(t.ok()) << code;
    return t ? mv::to_source(*t) : std::string();
}

}  // namespace serde_test
