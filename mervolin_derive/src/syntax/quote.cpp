#include "syntax/quote.hpp"

#include <type_traits>
#include <utility>

#include "syntax/arena.hpp"
#include "syntax/lexer.hpp"

namespace mv {

namespace quote_detail {

struct Piece {
    enum class Kind : std::uint8_t { Tokens, Var, Group, Repeat };
    Kind kind = Kind::Tokens;
    TokenStream tokens;                      // Tokens: literal template tokens
    std::uint16_t var = 0;                   // Var: index into the name table
    std::uint16_t depth = 0;                 // Var: enclosing repetitions
    Delimiter delimiter = Delimiter::None;   // Group
    List<Piece> children;                    // Group, Repeat
    char separator = 0;                      // Repeat: 0 when none
    List<std::uint16_t> direct_vars;         // Repeat: names used outside nested repetitions
};

class QuoteParser {
public:
    QuoteParser(std::vector<std::string>& names, List<std::uint16_t>& uses) : names_(names), uses_(uses) {}

    std::optional<Error> error;

    // The pieces of `ts`, a level of the template's own lexed tokens.
    void parse(TokenRun ts, List<Piece>& out, std::uint16_t depth, List<std::uint16_t>* direct);

private:
    std::vector<std::string>& names_;
    List<std::uint16_t>& uses_;

    // The tokens [begin, end) of a level, as one piece.
    static Piece* flush(const TokenTree* begin, const TokenTree* end, List<Piece>& out);
    static void before_interpolation(const TokenTree* begin, const TokenTree* end, List<Piece>& out);
    void var(std::string_view name, List<Piece>& out, std::uint16_t depth, List<std::uint16_t>* direct);
    void repeat(TokenRun body, char separator, List<Piece>& out, std::uint16_t depth);
    bool literal_group(const TokenTree& t, Piece& g, std::uint16_t depth, List<std::uint16_t>* direct);

    std::uint16_t intern(std::string_view name) {
        for (std::size_t k = 0; k < names_.size(); ++k)
            if (names_[k] == name) return static_cast<std::uint16_t>(k);
        names_.emplace_back(name);
        uses_.push_back(0);
        return static_cast<std::uint16_t>(names_.size() - 1);
    }
    static void add_unique(List<std::uint16_t>& v, std::uint16_t x) {
        for (auto y : v)
            if (y == x) return;
        v.push_back(x);
    }
};

// The literal tokens between interpolations (groups without one inside
// included, their contents with them) become one piece when an
// interpolation ends their run.
void QuoteParser::parse(TokenRun ts, List<Piece>& out, std::uint16_t depth, List<std::uint16_t>* direct) {
    const TokenTree* run = ts.data();  // the first token of the run before `t`
    const TokenTree* const end = ts.data() + ts.entries();
    for (const TokenTree* t = ts.data(); t != end;) {
        const TokenTree* next = t->next_sibling();
        if (t->is_punct('#') && next != end) {
            if (next->is_ident()) {
                before_interpolation(run, t, out);
                var(next->text, out, depth, direct);
                t = run = next->next_sibling();
                continue;
            }
            if (next->is_group(Delimiter::Parenthesis)) {
                const TokenTree* star = next->next_sibling();
                char sep = 0;
                if (star != end && !star->is_punct('*')) {
                    const TokenTree* after = star->next_sibling();
                    if (star->is_punct() && after != end && after->is_punct('*')) {
                        sep = star->punct_char();
                        star = after;
                    } else {
                        star = end;
                    }
                }
                if (star != end) {
                    before_interpolation(run, t, out);
                    repeat(next->contents(), sep, out, depth);
                    t = run = star->next_sibling();
                    continue;
                }
            }
        }
        if (t->is_group()) {
            Piece group;
            if (!literal_group(*t, group, depth, direct)) {
                flush(run, t, out);
                out.push_back(std::move(group));
                run = next;
            }
        }
        t = next;
    }
    flush(run, end, out);
}

Piece* QuoteParser::flush(const TokenTree* begin, const TokenTree* end, List<Piece>& out) {
    if (begin >= end) return nullptr;
    Piece& p = out.emplace_back();
    p.tokens.append(TokenRun(begin, std::size_t(end - begin)));
    return &p;
}

// A punct glued to an interpolation would glue to the interpolated tokens.
void QuoteParser::before_interpolation(const TokenTree* begin, const TokenTree* end, List<Piece>& out) {
    Piece* p = flush(begin, end, out);
    if (p && p->tokens.back().is_punct()) p->tokens.back().spacing = Spacing::Alone;
}

void QuoteParser::var(std::string_view name, List<Piece>& out, std::uint16_t depth, List<std::uint16_t>* direct) {
    Piece& p = out.emplace_back();
    p.kind = Piece::Kind::Var;
    p.var = intern(name);
    p.depth = depth;
    if (uses_[p.var] < UINT16_MAX) ++uses_[p.var];
    if (direct) add_unique(*direct, p.var);
}

void QuoteParser::repeat(TokenRun body, char separator, List<Piece>& out, std::uint16_t depth) {
    Piece p;
    p.kind = Piece::Kind::Repeat;
    p.separator = separator;
    parse(body, p.children, static_cast<std::uint16_t>(depth + 1), &p.direct_vars);
    if (p.direct_vars.empty() && !error) error.emplace("template repetition `#( ... )*` names no binding", call_site);
    out.push_back(std::move(p));
}

// Whether a group has no interpolation inside, and stays a token of its run
// as it was lexed; any other group is made `g`.
bool QuoteParser::literal_group(const TokenTree& t, Piece& g, std::uint16_t depth, List<std::uint16_t>* direct) {
    g.kind = Piece::Kind::Group;
    g.delimiter = t.delimiter;
    parse(t.contents(), g.children, depth, direct);
    return g.children.empty() || (g.children.size() == 1 && g.children[0].kind == Piece::Kind::Tokens);
}

struct QuoteEnv {
    const std::vector<std::string>& names;
    const List<std::uint16_t>& uses;
    const Binding** bound;
    std::ptrdiff_t* element;  // current element of a list being repeated, or -1
    Span span;
};

void quote_append_literal(TokenStream& out, const TokenStream& tokens, Span span) {
    std::size_t first = out.entries();
    out.append(tokens);
    if (span != call_site)
        for (TokenTree* t = out.entries_begin() + first; t != out.entries_end(); ++t) t->span = span;
}

// The errors of an expansion, made out of line: they are rare, and their
// messages' temporaries would otherwise swell the expansion loop.
// The parts of a message, joined.
std::string quote_message(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out += part;
    return out;
}

Error list_outside_repetition(const std::string& name) {
    return Error(quote_message({"template binding `#", name, "` is a list; use it inside a repetition `#( ... )*`"}),
                 call_site);
}

Error repetition_without_list(const List<std::uint16_t>& vars, const std::vector<std::string>& names) {
    std::string uses;
    for (auto v : vars) {
        uses += uses.empty() ? "`#" : ", `#";
        uses += names[v];
        uses += '`';
    }
    return Error(quote_message({"template repetition names no list binding (it uses ", uses, ")"}), call_site);
}

Error lists_differ(const std::string& first, std::size_t count, const std::string& other, std::size_t size) {
    const std::string counted = std::to_string(count), sized = std::to_string(size);
    return Error(quote_message({"template lists repeated together differ in length: `#", first, "` has ", counted,
                                " elements, `#", other, "` has ", sized}),
                 call_site);
}


void push_separator(TokenStream& out, char separator, Span span) {
    out.emplace_back(TokenTree::Kind::Punct, punct_text(separator), Spacing::Alone, span);
}

// The entries the pieces make, a binding counted as one and a repetition as
// none: the room to make for an expansion at once.
std::size_t expansion_size(const List<Piece>& pieces) {
    std::size_t size = 0;
    for (const Piece& p : pieces) {
        if (p.kind == Piece::Kind::Tokens) size += p.tokens.entries();
        else if (p.kind == Piece::Kind::Var) size += 1;
        else if (p.kind == Piece::Kind::Group) size += 1 + expansion_size(p.children);
    }
    return size;
}

std::optional<Error> quote_expand(const List<Piece>& pieces, QuoteEnv& env, TokenStream& out) {
    for (const Piece& p : pieces) {
        switch (p.kind) {
            case Piece::Kind::Tokens:
                quote_append_literal(out, p.tokens, env.span);
                break;
            case Piece::Kind::Var: {
                const Binding* b = env.bound[p.var];
                bool once = env.uses[p.var] == 1;
                if (!b->is_list()) {
                    b->append_to(out, once && p.depth == 0);
                } else if (env.element[p.var] >= 0) {
                    b->append_element_to(out, static_cast<std::size_t>(env.element[p.var]), once && p.depth == 1);
                } else {
                    return list_outside_repetition(env.names[p.var]);
                }
                break;
            }
            case Piece::Kind::Group: {
                // Written in place: the open entry, its contents, its count.
                std::size_t group = out.open_group(p.delimiter, env.span);
                if (auto e = quote_expand(p.children, env, out)) return e;
                out.close_group(group);
                break;
            }
            case Piece::Kind::Repeat: {
                List<std::uint16_t> lists;
                for (auto v : p.direct_vars)
                    if (env.bound[v]->is_list() && env.element[v] < 0) lists.push_back(v);
                if (lists.empty()) return repetition_without_list(p.direct_vars, env.names);
                std::size_t count = env.bound[lists[0]]->list_size();
                for (auto v : lists) {
                    std::size_t size = env.bound[v]->list_size();
                    if (size != count) return lists_differ(env.names[lists[0]], count, env.names[v], size);
                }
                for (std::size_t k = 0; k < count; ++k) {
                    if (k > 0 && p.separator) push_separator(out, p.separator, env.span);
                    for (auto v : lists) env.element[v] = static_cast<std::ptrdiff_t>(k);
                    if (auto e = quote_expand(p.children, env, out)) {
                        for (auto v : lists) env.element[v] = -1;
                        return e;
                    }
                }
                for (auto v : lists) env.element[v] = -1;
                break;
            }
        }
    }
    return std::nullopt;
}

}  // namespace quote_detail

std::size_t Binding::list_size() const {
    if (kind_ == Kind::StreamList) return static_cast<const std::vector<TokenStream>*>(value())->size();
    if (kind_ == Kind::TreeList) return static_cast<const TokenStream*>(value())->level_size();
    return 0;
}

void Binding::append_to(TokenStream& out, bool move) const {
    if (kind_ == Kind::Stream) {
        if (move && mut_) extend(out, std::move(*static_cast<TokenStream*>(mut_)));
        else extend(out, *static_cast<const TokenStream*>(value()));
    } else if (kind_ == Kind::Tree) {
        out.push_back(*static_cast<const TokenTree*>(value()));
    } else if (kind_ == Kind::Run) {
        extend(out, *static_cast<const TokenRun*>(value()));
    }
}

void Binding::append_element_to(TokenStream& out, std::size_t index, bool move) const {
    if (kind_ == Kind::StreamList) {
        if (move && mut_) extend(out, std::move((*static_cast<std::vector<TokenStream>*>(mut_))[index]));
        else extend(out, (*static_cast<const std::vector<TokenStream>*>(value()))[index]);
    } else if (kind_ == Kind::TreeList) {
        // A repetition asks for the elements in order: the walk goes on from
        // the last one asked for.
        const TokenStream& list = *static_cast<const TokenStream*>(value());
        if (!element_ || index < element_index_) {
            element_ = list.data();
            element_index_ = 0;
        }
        for (; element_index_ < index; ++element_index_) element_ = element_->next_sibling();
        out.push_back(*element_);
    }
}

ParsedTemplate::ParsedTemplate(std::string_view source) : ParsedTemplate(source, true) {}

ParsedTemplate::ParsedTemplate(std::string_view source, bool own_texts)
    : pieces_(new List<quote_detail::Piece>()), texts_(own_texts ? new Arena() : nullptr) {
    // Freed here when parsing throws: no destructor runs for a constructor that does not finish.
    try {
        parse(source);
    } catch (...) {
        delete pieces_;
        delete texts_;
        throw;
    }
}

// The template's tokens view its own copy of the source, and the texts its
// lexing makes go to its own store: expansions stay valid while it lives.
// A borrowing one (`quote`) takes both from the current store.
void ParsedTemplate::parse(std::string_view source) {
    std::optional<TextScope> own;
    if (texts_) {
        own.emplace(*texts_);
        source = texts_->text(source);
    }
    auto tokens = lex(source);
    if (!tokens) {
        error_.emplace(quote_detail::quote_message({"malformed template: ", tokens.error().first_message()}), call_site);
        return;
    }
    quote_detail::QuoteParser parser(names_, uses_);
    parser.parse(*tokens, *pieces_, 0, nullptr);
    if (parser.error) error_ = std::move(parser.error);
    reserve_ = quote_detail::expansion_size(*pieces_);
}

ParsedTemplate::~ParsedTemplate() {
    delete pieces_;
    delete texts_;
}

Result<TokenStream> ParsedTemplate::expand_impl(const Binding* bindings, std::size_t count, Span span) const {
    if (error_) return *error_;
    // The names of a template are few: their slots on the stack, unless
    // there are many.
    constexpr std::size_t few = 32;
    const Binding* bound_here[few];
    std::ptrdiff_t element_here[few];
    std::vector<const Binding*> bound_many;
    std::vector<std::ptrdiff_t> element_many;
    quote_detail::QuoteEnv env{names_, uses_, bound_here, element_here, located_at(span)};
    if (names_.size() > few) {
        bound_many.assign(names_.size(), nullptr);
        element_many.assign(names_.size(), -1);
        env.bound = bound_many.data();
        env.element = element_many.data();
    } else {
        for (std::size_t k = 0; k < names_.size(); ++k) {
            bound_here[k] = nullptr;
            element_here[k] = -1;
        }
    }
    for (std::size_t b = 0; b < count; ++b) bindings[b].restart();
    for (std::size_t b = 0; b < count; ++b)
        for (std::size_t k = 0; k < names_.size(); ++k)
            if (!env.bound[k] && names_[k] == bindings[b].name()) env.bound[k] = &bindings[b];
    for (std::size_t k = 0; k < names_.size(); ++k)
        if (!env.bound[k])
            return Error(quote_detail::quote_message({"unbound template variable `#", names_[k], "`"}), call_site);
    TokenStream out;
    out.reserve(reserve_);
    if (auto e = quote_detail::quote_expand(*pieces_, env, out)) return std::move(*e);
    return out;
}

Result<TokenStream> ParsedTemplate::expand(std::initializer_list<Binding> bindings, Span span) const {
    return expand_impl(bindings.begin(), bindings.size(), span);
}

Result<TokenStream> ParsedTemplate::expand(const std::vector<Binding>& bindings, Span span) const {
    return expand_impl(bindings.data(), bindings.size(), span);
}

namespace quote_detail {
thread_local TemplateErrorScope* active_error_scope = nullptr;
}  // namespace quote_detail

TemplateErrorScope::TemplateErrorScope() : outer_(quote_detail::active_error_scope) {
    quote_detail::active_error_scope = this;
}

TemplateErrorScope::~TemplateErrorScope() { quote_detail::active_error_scope = outer_; }

void TemplateErrorScope::record(const Error& error) {
    if (errors_) errors_->combine(error);
    else errors_ = error;
}

TokenStream ParsedTemplate::expand_tokens(std::initializer_list<Binding> bindings, Span span) const {
    auto r = expand_impl(bindings.begin(), bindings.size(), span);
    if (r) return std::move(*r);
    if (quote_detail::active_error_scope) quote_detail::active_error_scope->record(r.error());
    return r.error().to_compile_error();
}

static_assert(std::is_trivially_destructible_v<Template>, "a function-local Template registers no destructor");

// The first use parses; a thread that loses the race to publish its parse
// drops it and takes the winner's. The parsed form is never freed: it is
// reachable from the template, which lives as long as the process.
const ParsedTemplate& Template::parsed() const {
    if (const ParsedTemplate* p = parsed_.load(std::memory_order_acquire)) return *p;
    auto* made = new ParsedTemplate(source_);
    const ParsedTemplate* expected = nullptr;
    if (parsed_.compare_exchange_strong(expected, made, std::memory_order_acq_rel, std::memory_order_acquire))
        return *made;
    delete made;
    return *expected;
}

Result<TokenStream> Template::expand(std::initializer_list<Binding> bindings, Span span) const {
    return parsed().expand_impl(bindings.begin(), bindings.size(), span);
}

Result<TokenStream> Template::expand(const std::vector<Binding>& bindings, Span span) const {
    return parsed().expand_impl(bindings.data(), bindings.size(), span);
}

TokenStream Template::expand_tokens(std::initializer_list<Binding> bindings, Span span) const {
    return parsed().expand_tokens(bindings, span);
}

const std::optional<Error>& Template::error() const { return parsed().error(); }

Result<TokenStream> quote(std::string_view source, std::initializer_list<Binding> bindings, Span span) {
    // The expansion outlives this template: its texts go to the current store.
    return ParsedTemplate(store_text(source), false).expand(bindings, span);
}

}  // namespace mv
