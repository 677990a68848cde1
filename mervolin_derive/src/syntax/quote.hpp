// Token templates written like the generated Rust:
//
//     static const Template t(R"(impl #impl_generics Trait for #name { #(#items)* })");
//     auto tokens = t.expand({{"impl_generics", std::move(g)}, {"name", ident}, {"items", list}});
//
// A `Template` is a constant: its text and a slot for the parsed form, so a
// function-local one costs no guard, constructor call or exit-time
// destructor at its site. Its first expansion lexes and parses it once for
// the process (`ParsedTemplate`, also what tests and tools build from text
// made at run time).
//
// `#name` interpolates a binding; `#( ... )*` repeats its contents once per
// element of the list bindings named directly inside it, `#( ... ),*` puts a
// separator (any single punct) between the repetitions. `#` before anything
// else (`#[attr]`, `#!`) is an ordinary token. A template is lexed and parsed
// once; expansion copies its tokens, moving bindings in where it can, and
// writes its groups in place. The tokens of an expansion view the template's
// texts: they are valid while the template lives (static ones always).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "syntax/error.hpp"
#include "syntax/token.hpp"

namespace mv {

// A name bound to tokens for one expansion. A binding only refers to its
// value: build bindings in the call (`t.expand({{"x", stream}})`) so that the
// values outlive it. Values passed as rvalues are moved out of when the
// template uses them once; lvalues are copied.
class Binding {
public:
    Binding(std::string_view name, const TokenStream& v) : name_(name), kind_(Kind::Stream), const_(&v) {}
    Binding(std::string_view name, TokenStream&& v) : name_(name), kind_(Kind::Stream), mut_(&v) {}
    Binding(std::string_view name, const TokenRun& v) : name_(name), kind_(Kind::Run), const_(&v) {}
    // One token: a group with its contents, so a group is bound where it lies
    // in its stream.
    Binding(std::string_view name, const TokenTree& v) : name_(name), kind_(Kind::Tree), const_(&v) {}
    Binding(std::string_view name, const std::vector<TokenStream>& v)
        : name_(name), kind_(Kind::StreamList), const_(&v) {}
    Binding(std::string_view name, std::vector<TokenStream>&& v)
        : name_(name), kind_(Kind::StreamList), mut_(&v) {}
    // A list whose elements are the tokens of `v`'s top level (e.g. field
    // names); a plain TokenStream binds as one value.
    static Binding each(std::string_view name, const TokenStream& v) { return Binding(name, Kind::TreeList, &v, nullptr); }
    static Binding each(std::string_view name, TokenStream&& v) { return Binding(name, Kind::TreeList, nullptr, &v); }

    std::string_view name() const { return name_; }
    bool is_list() const { return kind_ == Kind::StreamList || kind_ == Kind::TreeList; }
    std::size_t list_size() const;

    // Appends the value (element `index` of a list) to `out`; moves when `move`
    // is set and the value was given as an rvalue.
    void append_to(TokenStream& out, bool move) const;
    void append_element_to(TokenStream& out, std::size_t index, bool move) const;
    // Forgets where the walk of a token list was: each expansion starts anew,
    // as the list may have changed since the last.
    void restart() const { element_ = nullptr; }

private:
    enum class Kind : std::uint8_t { Stream, Run, Tree, StreamList, TreeList };
    std::string_view name_;
    Kind kind_;
    const void* const_ = nullptr;
    void* mut_ = nullptr;
    // The element of a token list last appended, where the next walk starts.
    mutable const TokenTree* element_ = nullptr;
    mutable std::size_t element_index_ = 0;

    Binding(std::string_view name, Kind kind, const void* c, void* m) : name_(name), kind_(kind), const_(c), mut_(m) {}
    const void* value() const { return mut_ ? mut_ : const_; }
};

class Arena;
namespace quote_detail {
struct Piece;
}

// A template lexed and parsed from its text.
class ParsedTemplate {
public:
    // Lexes and parses `source`; a malformed template is kept as its error and
    // every expansion reports it.
    explicit ParsedTemplate(std::string_view source);
    ~ParsedTemplate();
    ParsedTemplate(const ParsedTemplate&) = delete;
    ParsedTemplate& operator=(const ParsedTemplate&) = delete;

    // Template tokens get `span` as a location only (`located_at`), so that
    // lints do not take them for the user's; interpolated tokens keep theirs. Errors: an
    // unbound name, a list outside a repetition, a repetition naming no list,
    // lists of different lengths in one repetition.
    Result<TokenStream> expand(std::initializer_list<Binding> bindings, Span span = call_site) const;
    Result<TokenStream> expand(const std::vector<Binding>& bindings, Span span = call_site) const;

    // Same, but an error becomes `::std::compile_error!` tokens, so that call
    // sites that cannot fail stay one line and a template bug still shows.
    TokenStream expand_tokens(std::initializer_list<Binding> bindings, Span span = call_site) const;

    // The parse error of a malformed template, if any.
    const std::optional<Error>& error() const { return error_; }

private:
    friend Result<TokenStream> quote(std::string_view, std::initializer_list<Binding>, Span);
    friend class Template;
    // `own_texts` unset: the source and lexed texts are the current store's.
    ParsedTemplate(std::string_view source, bool own_texts);
    void parse(std::string_view source);
    Result<TokenStream> expand_impl(const Binding* bindings, std::size_t count, Span span) const;

    std::vector<std::string> names_;
    List<std::uint16_t> uses_;  // occurrences per name
    List<quote_detail::Piece>* pieces_;  // owned
    Arena* texts_;                       // owned: the source's copy, lexed texts
    std::size_t reserve_ = 0;            // entries an expansion makes, about
    std::optional<Error> error_;
};

// A code template of the core: its text, made at compile time (and so
// constant-initialised and trivially destructible), and its parsed form,
// made on the first use from whichever thread comes first and kept for the
// process. Expanding is as `ParsedTemplate`'s.
class Template {
public:
    consteval explicit Template(std::string_view source) : source_(source) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    Result<TokenStream> expand(std::initializer_list<Binding> bindings, Span span = call_site) const;
    Result<TokenStream> expand(const std::vector<Binding>& bindings, Span span = call_site) const;
    TokenStream expand_tokens(std::initializer_list<Binding> bindings, Span span = call_site) const;
    const std::optional<Error>& error() const;
    std::string_view source() const { return source_; }

private:
    const ParsedTemplate& parsed() const;

    std::string_view source_;
    mutable std::atomic<const ParsedTemplate*> parsed_{nullptr};
};

// Records the errors of `Template::expand_tokens` on this thread while it
// lives, so that the derive reports a template's error like any other one,
// not only as compile_error! tokens somewhere inside its output. Scopes nest:
// the innermost one records.
class TemplateErrorScope {
public:
    TemplateErrorScope();
    ~TemplateErrorScope();
    TemplateErrorScope(const TemplateErrorScope&) = delete;
    TemplateErrorScope& operator=(const TemplateErrorScope&) = delete;

    void record(const Error& error);
    // The errors recorded so far, in order; nullopt when there were none.
    std::optional<Error> take() { return std::exchange(errors_, std::nullopt); }

private:
    std::optional<Error> errors_;
    TemplateErrorScope* outer_;
};

// One-off templates (lexed on every call; prefer a static Template).
Result<TokenStream> quote(std::string_view source, std::initializer_list<Binding> bindings,
                          Span span = call_site);

}  // namespace mv
