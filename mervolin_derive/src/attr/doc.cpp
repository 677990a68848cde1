/*
 * Turns the `doc` attributes of a node into a title and a description. `get_doc` collects the
 * literal values, `doc_text_from_values` cleans them into one text without outer blank lines or
 * `*` decoration, and `title_and_desc_from_doc_text` cuts off a leading `#` heading and joins the
 * rest into paragraphs. Text that ends up empty becomes `nullopt` throughout, so callers can fall
 * back on absence alone.
 */
#include "attr/doc.hpp"

#include <span>

#include "syntax/literal.hpp"

namespace mv::attr {

namespace doc_detail {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// The parts are views into `s`, which must outlive them. There is at least one part, even for an
// empty `s`; `sep` must not be empty, or `start` would never advance.
List<std::string_view> split(std::string_view s, std::string_view sep) {
    List<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
}

}  // namespace doc_detail

std::optional<std::string> none_if_empty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

std::optional<std::string> doc_text_from_values(const std::vector<std::string>& values) {
    using namespace doc_detail;
    List<std::string_view> all;
    for (const auto& v : values)
        for (auto piece : split(v, "\n")) all.push_back(trim(piece));
    std::size_t first = 0;
    while (first < all.size() && all[first].empty()) ++first;
    // At most one blank line is dropped from the end, and it has to happen before the span below
    // fixes the size. If all lines are blank, `first` equals the size and nothing is popped.
    if (first < all.size() && all.back().empty()) all.pop_back();
    // The lines from the first that is not blank.
    std::span<std::string_view> lines(all.data() + first, all.size() - first);

    // Block comments decorated with a `*` on every line lose the decoration.
    bool decorated = true;
    // A single line without `*`, even a blank one in the middle, keeps the text as it is. The
    // lines `* Foo` and `* Bar` become `Foo` and `Bar`.
    for (auto l : lines) decorated = decorated && !l.empty() && l.front() == '*';
    if (decorated) {
        for (auto& l : lines) l = trim(l.substr(1));
        // A line holding only `*` is empty by now, so blank lines can show up at the start again.
        std::size_t lead = 0;
        while (lead < lines.size() && lines[lead].empty()) ++lead;
        lines = lines.subspan(lead);
    }

    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) joined += '\n';
        joined += lines[i];
    }
    return none_if_empty(std::move(joined));
}

std::optional<std::string> merge_description_lines(std::string_view text) {
    using namespace doc_detail;
    std::string out;
    // `a\nb\n\nc` gives `a b\n\nc`. Longer runs of line breaks leave empty or untrimmed pieces,
    // which the trim and the empty check below absorb.
    for (auto paragraph : split(trim(text), "\n\n")) {
        std::string p(trim(paragraph));
        for (char& c : p)
            if (c == '\n') c = ' ';
        if (p.empty()) continue;
        if (!out.empty()) out += "\n\n";
        out += p;
    }
    return none_if_empty(std::move(out));
}

TitleAndDescription title_and_desc_from_doc_text(const std::optional<std::string>& doc) {
    using namespace doc_detail;
    TitleAndDescription result;
    if (!doc) return result;
    std::string_view text = *doc;
    if (text.empty() || text.front() != '#') {
        result.description = merge_description_lines(text);
        return result;
    }
    std::size_t newline = text.find('\n');
    // Without a line break `newline` is `npos` and the whole text is the heading. `## Title` loses
    // both signs, and a bare `#` gives no title.
    std::string_view first = text.substr(0, newline);
    while (!first.empty() && first.front() == '#') first.remove_prefix(1);
    result.title = none_if_empty(std::string(trim(first)));
    if (newline != std::string_view::npos) result.description = merge_description_lines(text.substr(newline + 1));
    return result;
}

std::optional<std::string> get_doc(const Run<syn::Attribute>& attrs) {
    std::vector<std::string> values;
    for (const auto& attr : attrs) {
        if (attr.style() != syn::Attribute::Style::Outer || !syn::path_is_ident(attr.path(), "doc")) continue;
        const syn::MetaNameValue* nv = attr.meta->name_value();
        // Forms such as `doc(hidden)` or a value that is no literal carry no text to read and are
        // skipped.
        if (!nv || nv->value.kind != syn::Expr::Kind::Lit || !nv->value.lit) continue;
        if (auto value = string_literal_value(nv->value.lit->token->text)) values.push_back(std::move(*value));
    }
    return doc_text_from_values(values);
}

TitleAndDescription get_title_and_desc_from_doc(const Run<syn::Attribute>& attrs) {
    return title_and_desc_from_doc_text(get_doc(attrs));
}

}  // namespace mv::attr
