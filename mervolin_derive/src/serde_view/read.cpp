// The serde attribute reader: every node's `serde(...)` items, read the way
// serde's derive reads them, from the deserializing side. Readers record and
// go on; only an unknown keyword or a syntax error ends the reading of the
// rest of that attribute.
#include <utility>

#include "serde_view/read_internal.hpp"
#include "syntax/lexer.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"

namespace mv::serde_view {

namespace read_detail {

SpanRange user_span_range(const TokenStream& tokens) {
    SpanRange r;
    std::size_t i = 0;
    while (i < tokens.size() && tokens[i].span == call_site) ++i;
    if (i == tokens.size()) return r;
    std::size_t j = tokens.size() - 1;
    while (tokens[j].span == call_site) --j;
    r.start = tokens[i].span;
    r.end = tokens[j].span;
    return r;
}

// The range of a meta item or its path, read off its tokens without printing
// it: every item is spanned whether or not it is ever reported.
SpanRange path_range(const syn::Path& p) {
    SpanRange r;
    if (p.segments.empty()) return r;
    r.start = p.leading_colon.empty() ? p.segments[0].ident.span : p.leading_colon[0].span;
    r.end = p.segments.back().ident.span;
    if (p.segments.back().has_arguments()) r.end = last_span(syn::tokens_of(p));
    return r;
}

SpanRange item_range(const syn::Meta& m) {
    SpanRange r = path_range(m.path());
    if (const auto* l = m.list()) r.end = l->delim.span;
    if (const auto* nv = m.name_value()) r.end = nv->value.tokens.empty() ? nv->eq.span : last_span(nv->value.tokens);
    return r;
}

// ---- Settings --------------------------------------------------------------

// One setting of a node: given at most once, the first value stays.
template <typename T>
struct Setting {
    const char* name;
    std::optional<T> value;
    SpanRange at;  // the item that set it

    explicit Setting(const char* n) : name(n) {}

    void set(Ctxt& cx, SpanRange item, T v) {
        if (value) {
            error_at(cx, item, std::string("duplicate serde attribute `") + name + "`");
            return;
        }
        value = std::move(v);
        at = item;
    }
    void set_if_none(T v) {
        if (!value) value = std::move(v);
    }
};

struct Flag {
    const char* name;
    bool on = false;
    SpanRange at;

    explicit Flag(const char* n) : name(n) {}

    void set(Ctxt& cx, SpanRange item) {
        if (on) {
            error_at(cx, item, std::string("duplicate serde attribute `") + name + "`");
            return;
        }
        on = true;
        at = item;
    }
};

// `skip`, `skip_serializing` and `skip_deserializing` of a variant or field:
// `skip` sets both flags, each of which may be given once.
struct SkipFlags {
    Flag serializing{"skip_serializing"}, deserializing{"skip_deserializing"};

    // Whether `kw` is one of the three; then `*ok` says whether reading goes on.
    bool read(Ctxt& cx, const std::string& kw, const syn::Meta& m, SpanRange at, bool* ok);
};

// ---- Values ----------------------------------------------------------------

struct LitStr {
    std::string value;
    Span span = call_site;
};

std::optional<LitStr> get_lit_str(Ctxt& cx, std::string_view attr_name, std::string_view key,
                                  const syn::Expr& value) {
    if (value.kind == syn::Expr::Kind::Lit && value.lit && !value.lit->negative() &&
        value.lit->kind() == syn::Lit::Kind::Str) {
        if (auto v = string_literal_value_with_suffix(value.lit->token.text)) {
            Span span = value.lit->token.span;
            if (!v->suffix.empty())
                cx.error_at(span, span, "unexpected suffix `" + std::string(v->suffix) + "` on string literal");
            return LitStr{std::move(v->value), span};
        }
    }
    error_at(cx, user_span_range(value.tokens),
             "expected serde " + std::string(attr_name) + " attribute to be a string: `" + std::string(key) +
                 " = \"...\"`");
    return std::nullopt;
}

// The literal's contents as tokens, every one spanned by the literal.
Result<TokenStream> lit_tokens(const LitStr& s) {
    auto tokens = lex(s.value);
    if (!tokens) return std::move(tokens).error();
    respan(*tokens, s.span);
    return std::move(*tokens);
}

enum class PathKind { Type, Expr };

std::optional<syn::Path> parse_lit_into_path(Ctxt& cx, const LitStr& s, PathKind kind) {
    auto tokens = lit_tokens(s);
    if (tokens) {
        auto path = kind == PathKind::Expr ? syn::parse_expr_path(*tokens) : syn::parse_path(*tokens);
        if (path) return std::move(*path);
    }
    cx.error_at(s.span, s.span, "failed to parse path: " + debug_string(s.value));
    return std::nullopt;
}

// A value that is not a string or not predicates still sets its side, to an
// empty list.
Predicates parse_lit_into_where(Ctxt& cx, std::string_view key, const syn::Expr& value) {
    auto s = get_lit_str(cx, "bound", key, value);
    if (!s) return {};
    auto tokens = lit_tokens(*s);
    if (!tokens) {
        cx.error_at(s->span, s->span, tokens.error().first_message());
        return {};
    }
    auto preds = syn::parse_where_predicates(*tokens);
    if (!preds) {
        for (const auto& m : preds.error().messages()) cx.error_at(s->span, s->span, m.message);
        return {};
    }
    return std::move(*preds);
}

syn::Path with_segment(syn::Path path, const char* name, Span span) {
    TokenStream sep;
    append_operator(sep, "::", span);
    path.segments.push(syn::PathSegment{syn::Ident{name, span}, {}}, std::move(sep));
    return path;
}

// ---- Item forms --------------------------------------------------------------

// A flag keyword stands alone; anything after its path is where the item
// should have ended. Returns whether reading goes on.
bool flag_form(Ctxt& cx, const syn::Meta& m) {
    if (m.is_path()) return true;
    Span at = m.name_value() ? m.name_value()->eq.span : m.list()->delim.span;
    cx.error_at(at, at, "expected `,`");
    return false;
}

bool SkipFlags::read(Ctxt& cx, const std::string& kw, const syn::Meta& m, SpanRange at, bool* ok) {
    bool both = kw == "skip";
    if (!both && kw != "skip_serializing" && kw != "skip_deserializing") return false;
    if (both || kw == "skip_serializing") serializing.set(cx, at);
    if (both || kw == "skip_deserializing") deserializing.set(cx, at);
    *ok = flag_form(cx, m);
    return true;
}

// One meta item, and where the tokens after it start (the next token, or
// the closing delimiter when it is the last), for syntax errors.
struct Item {
    const syn::Meta& meta;
    Span next = call_site;
    bool last = false;
};

void expected_after(Ctxt& cx, const Item& it, const std::string& what) {
    cx.error_at(it.next, it.next, (it.last ? "unexpected end of input, expected " : "expected ") + what);
}

// The `= value` of a value keyword; records the syntax error otherwise.
const syn::MetaNameValue* value_form(Ctxt& cx, const Item& it) {
    if (const auto* nv = it.meta.name_value()) return nv;
    if (const auto* l = it.meta.list())
        cx.error_at(l->delim.span, l->delim.span, "expected `=`");
    else
        expected_after(cx, it, "`=`");
    return nullptr;
}

// Calls `each` for every comma-separated meta item of `tokens`, in order,
// until `each` returns false or an item does not parse (recorded).
template <typename F>
bool for_each_meta(Ctxt& cx, const TokenStream& tokens, Span eof_span, F&& each) {
    int depth = 0;
    syn::Cursor c(tokens, eof_span, &depth);
    while (!c.eof()) {
        auto m = syn::parse_meta_at(c);
        if (!m) {
            cx.syn_error(std::move(m).error());
            return false;
        }
        // The serde attribute rebuilt from `mervolin(...)` items has no closing
        // delimiter the user wrote: what is missing at its end is missing
        // after the item.
        Span next = c.eof() && eof_span == call_site ? item_range(*m).end : c.span();
        if (!each(Item{*m, next, c.eof()})) return false;
        if (c.eof()) break;
        if (!c.is_punct(',')) {
            cx.syn_error(c.expected("`,`"));
            return false;
        }
        c.skip();
    }
    return true;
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
        bool ser = syn::path_is_ident(inner.path(), "serialize");
        if (!ser && !syn::path_is_ident(inner.path(), "deserialize")) {
            std::string k(kw);
            error_at(cx, item_range(inner),
                     "malformed " + k + " attribute, expected `" + k + "(serialize = ..., deserialize = ...)`");
            return true;
        }
        const syn::MetaNameValue* nv = value_form(cx, inner_item);
        if (!nv) return false;
        if (std::optional<T> v = read(ser ? "serialize" : "deserialize", nv->value))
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
    if (values.size() > 1) error_at(cx, values[1].at, "duplicate serde attribute `" + std::string(name) + "`");
    return std::move(values.front());
}

std::optional<SerDe<LitStr>> read_renames(Ctxt& cx, std::string_view kw, const Item& it) {
    return read_ser_de<LitStr>(cx, kw, it, [&](std::string_view key, const syn::Expr& value) {
        return get_lit_str(cx, kw, key, value);
    });
}

// `rename_all`, on containers and variants alike. Returns whether reading
// goes on.
bool read_rename_all(Ctxt& cx, const Item& it, Setting<RenameRule>& ser_rule, Setting<RenameRule>& de_rule) {
    auto renames = read_renames(cx, "rename_all", it);
    if (!renames) return false;
    SpanRange item = item_range(it.meta);
    if (auto ser = at_most_one(cx, "rename_all", renames->ser)) {
        if (auto rule = rename_rule_from_str(ser->value.value))
            ser_rule.set(cx, item, *rule);
        else
            cx.error_at(ser->value.span, ser->value.span, unknown_rename_rule_message(ser->value.value));
    }
    if (auto de = at_most_one(cx, "rename_all", renames->de)) {
        if (auto rule = rename_rule_from_str(de->value.value))
            de_rule.set(cx, item, *rule);
        else if (!renames->one_value)  // the one value was reported for the serialize side
            cx.error_at(de->value.span, de->value.span, unknown_rename_rule_message(de->value.value));
    }
    return true;
}

bool read_bound(Ctxt& cx, const Item& it, Setting<Predicates>& ser_bound, Setting<Predicates>& de_bound) {
    auto bounds = read_ser_de<Predicates>(cx, "bound", it, [&](std::string_view key, const syn::Expr& value) {
        return std::optional<Predicates>(parse_lit_into_where(cx, key, value));
    });
    if (!bounds) return false;
    SpanRange item = item_range(it.meta);
    if (auto ser = at_most_one(cx, "bound", bounds->ser)) ser_bound.set(cx, item, std::move(ser->value));
    if (auto de = at_most_one(cx, "bound", bounds->de)) de_bound.set(cx, item, std::move(de->value));
    return true;
}

// The names of a variant or field: the serialize side once, every
// deserialize value accepted, the first one the name.
struct NameSettings {
    Setting<std::string> ser{"rename"};
    Setting<std::string> de{"rename"};
    std::vector<std::string> aliases;

    bool read(Ctxt& cx, const Item& it) {
        auto renames = read_renames(cx, "rename", it);
        if (!renames) return false;
        if (auto ser = at_most_one(cx, "rename", renames->ser)) this->ser.set(cx, item_range(it.meta), ser->value.value);
        for (auto& v : renames->de) {
            de.set_if_none(v.value.value);
            add_alias(aliases, std::move(v.value.value));
        }
        return true;
    }

    // `alias = "name"`: one more name serde reads.
    bool read_alias(Ctxt& cx, const Item& it) {
        const auto* nv = value_form(cx, it);
        if (!nv) return false;
        if (auto s = get_lit_str(cx, "alias", "alias", nv->value)) add_alias(aliases, std::move(s->value));
        return true;
    }

    static void add_alias(std::vector<std::string>& aliases, std::string name) {
        for (const auto& a : aliases)
            if (a == name) return;
        aliases.push_back(std::move(name));
    }
};

Name make_name(std::string source, Setting<std::string>& ser, Setting<std::string>& de,
               std::vector<std::string> aliases) {
    Name n;
    n.serialize_renamed = ser.value.has_value();
    n.deserialize_renamed = de.value.has_value();
    n.serialize = ser.value ? std::move(*ser.value) : source;
    n.deserialize = de.value ? std::move(*de.value) : std::move(source);
    n.deserialize_aliases = std::move(aliases);
    return n;
}

void unknown_attribute(Ctxt& cx, const char* node, const syn::Meta& m) {
    error_at(cx, path_range(m.path()),
             std::string("unknown serde ") + node + " attribute `" + syn::path_to_string(m.path()) + "`");
}

// Runs `each` over the items of every `serde(...)` attribute of `attrs`.
template <typename F>
void for_each_serde_item(Ctxt& cx, const std::vector<syn::Attribute>& attrs, F&& each) {
    for (const auto& attr : attrs) {
        if (!syn::path_is_ident(attr.path(), "serde")) continue;
        const syn::MetaList* list = attr.meta->list();
        if (!list) {
            auto args = attr.parse_args();
            if (!args) cx.syn_error(std::move(args).error());
            continue;
        }
        if (list->tokens.empty()) continue;
        for_each_meta(cx, list->tokens, list->delim.span, each);
    }
}

// ---- Container ---------------------------------------------------------------

enum class Body { Enum, NamedStruct, TupleStruct, UnitStruct, Union };

Body body_of(const syn::DeriveInput& input) {
    if (syn::holds_alternative<syn::DataEnum>(input.data)) return Body::Enum;
    if (const auto* s = syn::get_if<syn::DataStruct>(&input.data)) {
        if (s->fields.is_named()) return Body::NamedStruct;
        if (s->fields.is_unnamed()) return Body::TupleStruct;
        return Body::UnitStruct;
    }
    return Body::Union;
}

struct ContainerReader {
    Ctxt& cx;
    const syn::DeriveInput& input;
    Body body;

    Setting<std::string> ser_name{"rename"}, de_name{"rename"};
    Setting<RenameRule> ser_rule{"rename_all"}, de_rule{"rename_all"};
    Flag deny_unknown_fields{"deny_unknown_fields"};
    Flag transparent{"transparent"};
    Flag untagged{"untagged"};
    Setting<std::string> tag{"tag"}, content{"content"};
    Setting<Default> default_value{"default"};
    Setting<syn::Path> remote{"remote"};
    Setting<Predicates> ser_bound{"bound"}, de_bound{"bound"};
    Setting<RenameRule> ser_fields_rule{"rename_all_fields"}, de_fields_rule{"rename_all_fields"};
    Setting<syn::Type> type_from{"from"}, type_try_from{"try_from"}, type_into{"into"};

    bool item(const Item& it) {
        const syn::Meta& m = it.meta;
        auto name = syn::path_single_ident(m.path());
        const std::string kw = name ? *name : std::string();
        SpanRange at = item_range(m);
        if (kw == "rename_all_fields") {
            if (body != Body::Enum) {
                error_at(cx, at, "#[serde(rename_all_fields)] can only be used on enums");
                return true;
            }
            return read_rename_all(cx, it, ser_fields_rule, de_fields_rule);
        }
        if (kw == "from") return read_type(it, "from", type_from);
        if (kw == "try_from") return read_type(it, "try_from", type_try_from);
        if (kw == "into") return read_type(it, "into", type_into);
        if (kw == "rename") {
            auto renames = read_renames(cx, "rename", it);
            if (!renames) return false;
            if (auto v = at_most_one(cx, "rename", renames->ser)) ser_name.set(cx, at, std::move(v->value.value));
            if (auto v = at_most_one(cx, "rename", renames->de)) de_name.set(cx, at, std::move(v->value.value));
            return true;
        }
        if (kw == "rename_all") return read_rename_all(cx, it, ser_rule, de_rule);
        if (kw == "deny_unknown_fields") {
            deny_unknown_fields.set(cx, at);
            return flag_form(cx, m);
        }
        if (kw == "transparent") {
            transparent.set(cx, at);
            return flag_form(cx, m);
        }
        if (kw == "untagged") {
            if (body == Body::Enum)
                untagged.set(cx, at);
            else
                error_at(cx, at, "#[serde(untagged)] can only be used on enums");
            return flag_form(cx, m);
        }
        if (kw == "tag") {
            const auto* nv = value_form(cx, it);
            if (!nv) return false;
            if (auto s = get_lit_str(cx, "tag", "tag", nv->value)) {
                if (body == Body::Enum || body == Body::NamedStruct)
                    tag.set(cx, at, std::move(s->value));
                else
                    error_at(cx, at, "#[serde(tag = \"...\")] can only be used on enums and structs with named fields");
            }
            return true;
        }
        if (kw == "content") {
            const auto* nv = value_form(cx, it);
            if (!nv) return false;
            if (auto s = get_lit_str(cx, "content", "content", nv->value)) {
                if (body == Body::Enum)
                    content.set(cx, at, std::move(s->value));
                else
                    error_at(cx, at, "#[serde(content = \"...\")] can only be used on enums");
            }
            return true;
        }
        if (kw == "default") {
            bool is_struct = body == Body::NamedStruct || body == Body::TupleStruct || body == Body::UnitStruct;
            if (const auto* nv = m.name_value()) {
                auto s = get_lit_str(cx, "default", "default", nv->value);
                if (!s) return true;
                auto path = parse_lit_into_path(cx, *s, PathKind::Expr);
                if (!path) return true;
                if (!is_struct)
                    error_at(cx, at, "#[serde(default = \"...\")] can only be used on structs");
                else if (body == Body::UnitStruct)
                    error_at(cx, at, "#[serde(default = \"...\")] can only be used on structs that have fields");
                else
                    default_value.set(cx, at, Default{Default::Kind::Path, std::move(*path)});
                return true;
            }
            if (!is_struct)
                error_at(cx, at, "#[serde(default)] can only be used on structs");
            else if (body == Body::UnitStruct)
                error_at(cx, span_of(input), "#[serde(default)] can only be used on structs that have fields");
            else
                default_value.set(cx, at, Default{Default::Kind::Default, std::nullopt});
            return flag_form(cx, m);
        }
        if (kw == "remote") {
            const auto* nv = value_form(cx, it);
            if (!nv) return false;
            auto s = get_lit_str(cx, "remote", "remote", nv->value);
            if (!s) return true;
            auto path = parse_lit_into_path(cx, *s, PathKind::Type);
            if (!path) return true;
            if (syn::path_is_ident(*path, "Self")) {
                syn::Path own;
                own.segments.push(syn::PathSegment{input.ident, {}}, {});
                remote.set(cx, at, std::move(own));
            } else {
                remote.set(cx, at, std::move(*path));
            }
            return true;
        }
        if (kw == "bound") return read_bound(cx, it, ser_bound, de_bound);
        unknown_attribute(cx, "container", m);
        return false;
    }

    // `kw = "Type"`; returns whether reading goes on.
    bool read_type(const Item& it, const char* kw, Setting<syn::Type>& setting) {
        const auto* nv = value_form(cx, it);
        if (!nv) return false;
        auto s = get_lit_str(cx, kw, kw, nv->value);
        if (!s) return true;
        auto tokens = lit_tokens(*s);
        auto ty = tokens ? syn::parse_type(*tokens) : Result<syn::Type>(std::move(tokens).error());
        if (ty)
            setting.set(cx, item_range(it.meta), std::move(*ty));
        else
            cx.error_at(s->span, s->span, "failed to parse type: " + std::string(kw) + " = " + debug_string(s->value));
        return true;
    }

    TagRepr decide_tag() {
        TagRepr r;
        const bool u = untagged.on, t = tag.value.has_value(), c = content.value.has_value();
        if (!u && !t && !c) return r;
        if (!u && !t && c) {
            error_at(cx, content.at, "#[serde(tag = \"...\", content = \"...\")] must be used together");
            return r;
        }
        if (!u && t && !c) {
            if (const auto* e = syn::get_if<syn::DataEnum>(&input.data)) {
                for (const auto& v : e->variants) {
                    if (v.fields.is_unnamed() && v.fields.list().size() != 1) {
                        error_at(cx, span_of(v), "#[serde(tag = \"...\")] cannot be used with tuple variants");
                        break;
                    }
                }
            }
            r.kind = TagRepr::Kind::Internal;
            r.tag = *tag.value;
            return r;
        }
        if (!u && t && c) {
            r.kind = TagRepr::Kind::Adjacent;
            r.tag = *tag.value;
            r.content = *content.value;
            return r;
        }
        if (!t && !c) {
            r.kind = TagRepr::Kind::Untagged;
            return r;
        }
        if (!t) {
            const char* msg = "untagged enum cannot have #[serde(content = \"...\")]";
            error_at(cx, untagged.at, msg);
            error_at(cx, content.at, msg);
        } else if (!c) {
            const char* msg = "enum cannot be both untagged and internally tagged";
            error_at(cx, untagged.at, msg);
            error_at(cx, tag.at, msg);
        } else {
            const char* msg = "untagged enum cannot have #[serde(tag = \"...\", content = \"...\")]";
            error_at(cx, untagged.at, msg);
            error_at(cx, tag.at, msg);
            error_at(cx, content.at, msg);
        }
        return r;
    }

    ContainerAttrs finish() {
        ContainerAttrs a;
        std::string source(input.ident.unraw());
        std::vector<std::string> aliases{de_name.value ? *de_name.value : source};
        a.name = make_name(std::move(source), ser_name, de_name, std::move(aliases));
        a.rename_all.serialize = ser_rule.value.value_or(RenameRule::None);
        a.rename_all.deserialize = de_rule.value.value_or(RenameRule::None);
        a.deny_unknown_fields = deny_unknown_fields.on;
        if (default_value.value) a.default_value = std::move(*default_value.value);
        a.transparent = transparent.on;
        a.remote = std::move(remote.value);
        a.tag = decide_tag();
        a.ser_bound = std::move(ser_bound.value);
        a.de_bound = std::move(de_bound.value);
        a.rename_all_fields.serialize = ser_fields_rule.value.value_or(RenameRule::None);
        a.rename_all_fields.deserialize = de_fields_rule.value.value_or(RenameRule::None);
        a.type_from = std::move(type_from.value);
        a.type_try_from = std::move(type_try_from.value);
        a.type_into = std::move(type_into.value);
        return a;
    }
};

// ---- Variants and fields -------------------------------------------------------

// `with = "m"` gives `m::serialize` and `m::deserialize`; the new segment
// carries the literal's span, so that a missing function is reported there.
bool read_with(Ctxt& cx, const Item& it, Setting<syn::Path>& serialize_with,
               Setting<syn::Path>& deserialize_with) {
    const auto* nv = value_form(cx, it);
    if (!nv) return false;
    auto s = get_lit_str(cx, "with", "with", nv->value);
    if (!s) return true;
    auto path = parse_lit_into_path(cx, *s, PathKind::Expr);
    if (!path) return true;
    SpanRange at = item_range(it.meta);
    serialize_with.set(cx, at, with_segment(*path, "serialize", s->span));
    deserialize_with.set(cx, at, with_segment(std::move(*path), "deserialize", s->span));
    return true;
}

bool read_path_value(Ctxt& cx, const Item& it, const char* kw, Setting<syn::Path>& setting) {
    const auto* nv = value_form(cx, it);
    if (!nv) return false;
    auto s = get_lit_str(cx, kw, kw, nv->value);
    if (!s) return true;
    if (auto path = parse_lit_into_path(cx, *s, PathKind::Expr)) setting.set(cx, item_range(it.meta), std::move(*path));
    return true;
}

struct VariantReader {
    explicit VariantReader(Ctxt& c) : cx(c) {}

    Ctxt& cx;
    NameSettings names;
    Setting<RenameRule> ser_rule{"rename_all"}, de_rule{"rename_all"};
    SkipFlags skip;
    Setting<syn::Path> serialize_with{"serialize_with"}, deserialize_with{"deserialize_with"};
    Setting<Predicates> ser_bound{"bound"}, de_bound{"bound"};
    Flag untagged{"untagged"};
    Flag other{"other"};

    bool item(const Item& it) {
        const syn::Meta& m = it.meta;
        auto name = syn::path_single_ident(m.path());
        const std::string kw = name ? *name : std::string();
        SpanRange at = item_range(m);
        if (kw == "rename") return names.read(cx, it);
        if (kw == "alias") return names.read_alias(cx, it);
        if (kw == "rename_all") return read_rename_all(cx, it, ser_rule, de_rule);
        if (bool ok = true; skip.read(cx, kw, m, at, &ok)) return ok;
        if (kw == "untagged") {
            untagged.set(cx, at);
            return flag_form(cx, m);
        }
        if (kw == "other") {
            other.set(cx, at);
            return flag_form(cx, m);
        }
        if (kw == "bound") return read_bound(cx, it, ser_bound, de_bound);
        if (kw == "with") return read_with(cx, it, serialize_with, deserialize_with);
        if (kw == "serialize_with") return read_path_value(cx, it, "serialize_with", serialize_with);
        unknown_attribute(cx, "variant", m);
        return false;
    }

    VariantAttrs finish(const syn::Ident& ident) {
        VariantAttrs a;
        a.name = make_name(std::string(ident.unraw()), names.ser, names.de, std::move(names.aliases));
        a.rename_all.serialize = ser_rule.value.value_or(RenameRule::None);
        a.rename_all.deserialize = de_rule.value.value_or(RenameRule::None);
        a.skip_serializing = skip.serializing.on;
        a.skip_deserializing = skip.deserializing.on;
        a.serialize_with = std::move(serialize_with.value);
        a.deserialize_with = std::move(deserialize_with.value);
        a.ser_bound = std::move(ser_bound.value);
        a.de_bound = std::move(de_bound.value);
        a.untagged = untagged.on;
        a.other = other.on;
        return a;
    }
};

struct FieldReader {
    explicit FieldReader(Ctxt& c) : cx(c) {}

    Ctxt& cx;
    NameSettings names;
    SkipFlags skip;
    Setting<syn::Path> skip_serializing_if{"skip_serializing_if"};
    Setting<Default> default_value{"default"};
    Setting<syn::Path> serialize_with{"serialize_with"}, deserialize_with{"deserialize_with"};
    Setting<Predicates> ser_bound{"bound"}, de_bound{"bound"};
    Flag flatten{"flatten"};

    bool item(const Item& it) {
        const syn::Meta& m = it.meta;
        auto name = syn::path_single_ident(m.path());
        const std::string kw = name ? *name : std::string();
        SpanRange at = item_range(m);
        if (kw == "rename") return names.read(cx, it);
        if (kw == "alias") return names.read_alias(cx, it);
        if (kw == "default") {
            if (const auto* nv = m.name_value()) {
                auto s = get_lit_str(cx, "default", "default", nv->value);
                if (!s) return true;
                if (auto path = parse_lit_into_path(cx, *s, PathKind::Expr))
                    default_value.set(cx, at, Default{Default::Kind::Path, std::move(*path)});
                return true;
            }
            default_value.set(cx, at, Default{Default::Kind::Default, std::nullopt});
            return flag_form(cx, m);
        }
        if (bool ok = true; skip.read(cx, kw, m, at, &ok)) return ok;
        if (kw == "skip_serializing_if") return read_path_value(cx, it, "skip_serializing_if", skip_serializing_if);
        if (kw == "flatten") {
            flatten.set(cx, at);
            return flag_form(cx, m);
        }
        if (kw == "bound") return read_bound(cx, it, ser_bound, de_bound);
        if (kw == "with") return read_with(cx, it, serialize_with, deserialize_with);
        if (kw == "serialize_with") return read_path_value(cx, it, "serialize_with", serialize_with);
        unknown_attribute(cx, "field", m);
        return false;
    }

    FieldAttrs finish(std::string source, bool container_has_default) {
        FieldAttrs a;
        a.name = make_name(std::move(source), names.ser, names.de, std::move(names.aliases));
        a.skip_serializing = skip.serializing.on;
        a.skip_deserializing = skip.deserializing.on;
        a.skip_serializing_if = std::move(skip_serializing_if.value);
        if (default_value.value) a.default_value = std::move(*default_value.value);
        // A field serde never reads is built from its type's default, unless
        // the container or the field says otherwise.
        if (!container_has_default && a.skip_deserializing && a.default_value.is_none())
            a.default_value.kind = Default::Kind::Default;
        a.serialize_with = std::move(serialize_with.value);
        a.deserialize_with = std::move(deserialize_with.value);
        a.ser_bound = std::move(ser_bound.value);
        a.de_bound = std::move(de_bound.value);
        a.flatten = flatten.on;
        return a;
    }
};

Style style_of(const syn::Fields& fields) {
    if (fields.is_named()) return Style::Struct;
    if (fields.is_unnamed()) return fields.list().size() == 1 ? Style::Newtype : Style::Tuple;
    return Style::Unit;
}

std::vector<Field> read_fields(Ctxt& cx, const syn::Fields& fields, bool container_has_default) {
    const auto& list = fields.list();
    std::vector<Field> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const syn::Field& f = list[i];
        FieldReader r{cx};
        for_each_serde_item(cx, f.attrs, [&](const Item& it) { return r.item(it); });
        Field field;
        field.member.ident = f.ident;
        field.member.index = i;
        std::string source = f.ident ? std::string(f.ident->unraw()) : std::to_string(i);
        field.serde_attrs = r.finish(std::move(source), container_has_default);
        field.ty = &f.ty;
        field.syntax = &f;
        out.push_back(std::move(field));
    }
    return out;
}

void apply_field_rules(std::vector<Field>& fields, const RenameRules& rules) {
    for (auto& f : fields) {
        Name& n = f.serde_attrs.name;
        if (!n.serialize_renamed) n.serialize = apply_to_field(rules.serialize, n.serialize);
        if (!n.deserialize_renamed) n.deserialize = apply_to_field(rules.deserialize, n.deserialize);
        NameSettings::add_alias(n.deserialize_aliases, n.deserialize);
    }
}

void apply_variant_rules(Variant& v, const RenameRules& rules) {
    Name& n = v.serde_attrs.name;
    if (!n.serialize_renamed) n.serialize = apply_to_variant(rules.serialize, n.serialize);
    if (!n.deserialize_renamed) n.deserialize = apply_to_variant(rules.deserialize, n.deserialize);
    NameSettings::add_alias(n.deserialize_aliases, n.deserialize);
}

std::vector<Variant> read_variants(Ctxt& cx, const syn::DataEnum& data) {
    std::vector<Variant> out;
    out.reserve(data.variants.size());
    for (const syn::Variant& sv : data.variants) {
        VariantReader r{cx};
        for_each_serde_item(cx, sv.attrs, [&](const Item& it) { return r.item(it); });
        Variant v;
        v.ident = sv.ident;
        v.serde_attrs = r.finish(sv.ident);
        v.style = style_of(sv.fields);
        // An enum has no container default.
        v.fields = read_fields(cx, sv.fields, false);
        v.syntax = &sv;
        out.push_back(std::move(v));
    }

    // Untagged variants are tried after all the others, so they must come last.
    std::size_t last_tagged = out.size();
    for (std::size_t i = out.size(); i-- > 0;) {
        if (!out[i].serde_attrs.untagged) {
            last_tagged = i;
            break;
        }
    }
    if (last_tagged != out.size()) {
        for (std::size_t i = 0; i < last_tagged; ++i) {
            if (out[i].serde_attrs.untagged)
                error_at(cx, span_of(out[i].ident),
                         "all variants with the #[serde(untagged)] attribute must be placed at the end of the enum");
        }
    }
    return out;
}

}  // namespace read_detail

std::optional<model::Container> read_container(Ctxt& cx, const syn::DeriveInput& input) {
    using namespace read_detail;
    ContainerReader r{cx, input, body_of(input)};
    for_each_serde_item(cx, input.attrs, [&](const Item& it) { return r.item(it); });
    ContainerAttrs attrs = r.finish();

    if (r.body == Body::Union) {
        error_at(cx, span_of(input), "Serde does not support derive for unions");
        return std::nullopt;
    }

    Container cont;
    cont.ident = input.ident;
    cont.generics = input.generics;
    cont.syntax = &input;
    const bool has_default = !attrs.default_value.is_none();
    if (const auto* e = syn::get_if<syn::DataEnum>(&input.data)) {
        cont.data.is_enum = true;
        cont.data.variants = read_variants(cx, *e);
        for (auto& v : cont.data.variants) {
            apply_variant_rules(v, attrs.rename_all);
            // The enum's `rename_all` names its variants; `rename_all_fields`
            // names the fields of the variants without rules of their own.
            RenameRules field_rules = v.serde_attrs.rename_all;
            if (field_rules.serialize == RenameRule::None) field_rules.serialize = attrs.rename_all_fields.serialize;
            if (field_rules.deserialize == RenameRule::None)
                field_rules.deserialize = attrs.rename_all_fields.deserialize;
            apply_field_rules(v.fields, field_rules);
        }
    } else {
        const auto& s = syn::get<syn::DataStruct>(input.data);
        cont.data.style = style_of(s.fields);
        cont.data.fields = read_fields(cx, s.fields, has_default);
        apply_field_rules(cont.data.fields, attrs.rename_all);
    }
    cont.serde_attrs = std::move(attrs);
    check_container(cx, cont);
    return cont;
}

}  // namespace mv::serde_view
