// The forms a setting item takes, shared by every reader of serde-style
// settings (serde's own items, and `bound` under `mervolin`): an item and
// where it ends, a setting given at most once, flags, `key = "..."` values,
// and the split form `key(serialize = ..., deserialize = ...)`. Each form
// records what is wrong with it in serde's words and says whether the rest
// of the attribute is read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "attr/ctxt.hpp"
#include "syntax/diagnostics.hpp"
#include "attr/items.hpp"
#include "attr/keywords.hpp"
#include "attr/lit_str.hpp"
#include "syntax/print.hpp"

namespace mv::attr {

using Predicates = syn::Punctuated<syn::WherePredicate>;

struct SpanRange {
    Span start = call_site;
    Span end = call_site;
};

// From the first to the last token.
inline SpanRange range_of(TokenRun tokens) {
    if (tokens.empty()) return {};
    return {tokens.front().span, tokens.back().span};
}

template <typename T>
SpanRange span_of(const T& node) {
    TokenStream tokens = syn::tokens_of(node);
    return range_of(tokens);
}

inline void error_at(Ctxt& cx, SpanRange at, std::string message) {
    cx.error_at(at.start, at.end, std::move(message));
}

// The range of a meta item or its path, read off its tokens without printing
// it: every item is spanned whether or not it is ever reported.
SpanRange path_range(const syn::Path& p);
SpanRange item_range(const syn::Meta& m);

// One setting item, and where the tokens after it start (the next token, or
// the closing delimiter when it is the last), for syntax errors.
struct Item {
    const syn::Meta& meta;
    Span next = call_site;
    bool last = false;
    Source source = Source::Serde;
};

inline Item item_of(const MetaItem& m) { return Item{m.meta, m.next, m.last, m.source}; }

// ---- Settings --------------------------------------------------------------

// One setting of a node: given at most once, the first value stays. A value
// given under `mervolin` stands over serde's: serde's `skip` then only sets
// the skip flag `mervolin` leaves unset.
template <typename T>
struct Setting {
    std::string_view name;
    std::optional<T> value;
    SpanRange at;  // the item that set it
    Source source = Source::Serde;

    explicit Setting(std::string_view n) : name(n) {}

    void set(Ctxt& cx, const Item& it, T v) {
        if (value) {
            // Only the same attribute repeats a setting; one given under
            // `mervolin` already stands over serde's.
            if (it.source == source)
                error_at(cx, item_range(it.meta), diag::format(diag::duplicate_serde_attribute, {name}));
            return;
        }
        value = std::move(v);
        at = item_range(it.meta);
        source = it.source;
    }
    void set_if_none(T v) {
        if (!value) value = std::move(v);
    }
};

struct Flag {
    Setting<bool> setting;

    explicit Flag(std::string_view n) : setting(n) {}

    void set(Ctxt& cx, const Item& it) { setting.set(cx, it, true); }
    bool on() const { return setting.value.has_value(); }
    SpanRange at() const { return setting.at; }
};

// ---- Values ----------------------------------------------------------------

// `key = "..."` as serde reads it: a suffix is reported, the value kept.
std::optional<LitStr> get_lit_str(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                  const syn::Expr& value);
std::optional<syn::Path> parse_lit_into_path(Ctxt& cx, const LitStr& s, PathKind kind);
// A value that is not a string or not predicates still sets its side, to an
// empty list.
Predicates parse_lit_into_where(Ctxt& cx, std::string_view key, const syn::Expr& value);

// ---- Item forms ------------------------------------------------------------

// A flag keyword stands alone; anything after its path is where the item
// should have ended. Returns whether reading goes on.
bool flag_form(Ctxt& cx, const syn::Meta& m);
// A flag keyword: sets the flag; returns whether reading goes on.
bool read_flag(Ctxt& cx, const Item& it, Flag& flag);
// "expected {what}" where the item should have gone on.
void expected_after(Ctxt& cx, const Item& it, std::string_view what);
// The `= value` of a value keyword; records the syntax error otherwise.
const syn::MetaNameValue* value_form(Ctxt& cx, const Item& it);

struct PathValue {
    LitStr lit;
    syn::Path path;
};

// `kw = "path"`; `*ok` says whether reading goes on.
std::optional<PathValue> path_value(Ctxt& cx, const Item& it, std::string_view kw, PathKind kind, bool* ok);

// Calls `each` for every comma-separated meta item of `tokens`, in order,
// until `each` returns false or an item does not parse (recorded).
template <typename F>
bool for_each_meta(Ctxt& cx, TokenRun tokens, Span eof_span, F&& each) {
    ParsedItems parsed = parse_meta_items(cx.arena(), tokens, eof_span, Source::Serde, 0);
    for (const MetaItem& m : parsed.items)
        if (!each(item_of(m))) return false;
    if (!parsed.error) return true;
    cx.syn_error(std::move(*parsed.error));
    return false;
}

template <typename T>
struct Valued {
    T value;
    SpanRange at;
};

template <typename T>
struct SerDe {
    std::vector<Valued<T>> ser, de;
    bool one_value = false;  // `kw = v` rather than the split form
};

// `kw = v`, or `kw(serialize = v, deserialize = v)` with either side left
// out. `read(key, value)` reads one value. Nothing is returned when the
// attribute must not be read further.
template <typename T, typename F>
std::optional<SerDe<T>> read_ser_de(Ctxt& cx, std::string_view kw, const Item& it, F&& read) {
    const syn::Meta& m = it.meta;
    SerDe<T> out;
    if (const auto* nv = m.name_value()) {
        out.one_value = true;
        if (std::optional<T> v = read(kw, nv->value)) {
            SpanRange at = item_range(m);
            out.ser.push_back({*v, at});
            out.de.push_back({std::move(*v), at});
        }
        return out;
    }
    const syn::MetaList* list = m.list();
    if (!list) {
        expected_after(cx, it, "`=` or parentheses");
        return std::nullopt;
    }
    bool ok = for_each_meta(cx, list->tokens, list->delim.span, [&](const Item& inner_item) {
        const syn::Meta& inner = inner_item.meta;
        bool ser = syn::path_is_ident(inner.path(), sym::SERIALIZE);
        if (!ser && !syn::path_is_ident(inner.path(), sym::DESERIALIZE)) {
            error_at(cx, item_range(inner), diag::format(diag::malformed_ser_de, {kw, kw}));
            return true;
        }
        const syn::MetaNameValue* nv = value_form(cx, inner_item);
        if (!nv) return false;
        if (std::optional<T> v = read(ser ? sym::SERIALIZE : sym::DESERIALIZE, nv->value))
            (ser ? out.ser : out.de).push_back({std::move(*v), item_range(inner)});
        return true;
    });
    if (!ok) return std::nullopt;
    return out;
}

// The first value of one side of one item; a second one is a duplicate.
template <typename T>
std::optional<Valued<T>> at_most_one(Ctxt& cx, std::string_view name, std::vector<Valued<T>>& values) {
    if (values.empty()) return std::nullopt;
    if (values.size() > 1) error_at(cx, values[1].at, diag::format(diag::duplicate_serde_attribute, {name}));
    return std::move(values.front());
}

// `bound = "..."` or `bound(serialize = "...", deserialize = "...")`.
bool read_bound(Ctxt& cx, const Item& it, Setting<Predicates>& ser_bound, Setting<Predicates>& de_bound);

// The serialize side of the `bound` items among `items`, read the way serde
// reads its own `bound`, with its messages.
std::optional<Predicates> read_bound_items(Ctxt& cx, const std::vector<MetaItem>& items);

}  // namespace mv::attr
