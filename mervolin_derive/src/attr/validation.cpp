/*
 * Turns the `mervolin(...)` and `validate(...)` items of a field into one ValidationAttrs set.
 * ValidationAttrs::read collects the items of both attributes and runs populate twice over the
 * same set; each run hands its items one by one to a Reader, which sorts them by shape and fills
 * the matching slots. What the first run has filled the second one keeps, so the order of the two
 * runs decides which attribute wins. Values go through str_or_num_to_expr and
 * parse_lit_into_expr_path, which bring them into the form the generated code needs.
 */
#include "attr/validation.hpp"

#include "attr/attrs.hpp"
#include "attr/mervolin_to_serde.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace mv::attr {

bool is_validation_keyword(std::string_view name) {
    for (auto k : VALIDATION_KEYWORDS)
        if (k == name) return true;
    return false;
}

// The attribute's spelling of a format. It differs from schema_str for Uri, written `url` in an
// attribute but `uri` in the schema, so the two must not be swapped.
std::string_view attr_str(Format f) {
    switch (f) {
        case Format::Email: return "email";
        case Format::Uri: return "url";
        case Format::Phone: return "phone";
    }
    return "";
}

std::string_view schema_str(Format f) {
    switch (f) {
        case Format::Email: return "email";
        case Format::Uri: return "uri";
        case Format::Phone: return "phone";
    }
    return "";
}

namespace validation_detail {

// Inverts attr_str by trying each format, so `url` gives Uri and `uri` gives none. A new Format
// must be added to this list too, or its keyword is not recognised.
std::optional<Format> format_of_keyword(std::string_view key) {
    for (Format f : {Format::Email, Format::Uri, Format::Phone})
        if (attr_str(f) == key) return f;
    return std::nullopt;
}

syn::Expr path_expr(syn::Path path) {
    syn::Expr e;
    e.kind = syn::Expr::Kind::Path;
    // Taken before `path` is moved from on the next line.
    e.tokens = syn::tokens_of(path);
    e.path = std::move(path);
    return e;
}

syn::Expr lit_expr(const syn::Lit& lit) {
    syn::Expr e;
    e.kind = syn::Expr::Kind::Lit;
    e.tokens = syn::tokens_of(lit);
    e.lit = lit;
    return e;
}

// The text inside a string literal, or an empty string when no value can be decoded from it.
std::string lit_value(const syn::Lit& lit) {
    auto v = string_literal_value_with_suffix(lit.token.text);
    return v ? std::move(v->value) : std::string();
}

void string_bound_not_a_path(serde_view::Ctxt& cx, std::string_view key, const syn::Expr& value,
                             const syn::Lit& lit) {
    std::string text = lit_value(lit);
    std::string message = "expected the string of `" + std::string(key) + "` to hold the path of a constant, not `" +
                          bound_text(value) + "`";
    LitKind kind = literal_kind(text);
    // `min = "5"` gets the hint to write `min = 5`; text that is no well-formed number, such as
    // `"a b"`, gets the message alone.
    if ((kind == LitKind::Int || kind == LitKind::Float) && !literal_error(text))
        message += "; write the number without quotes: `" + std::string(key) + " = " + text + "`";
    cx.error_spanned_by(value.tokens, std::move(message));
}

// How each keyword is written, for the messages about a wrong form.
struct KeywordUsage {
    std::string_view key;
    std::string_view form;     // "a list"
    std::string_view example;  // "`range(min = ..., max = ...)`"
};
// Also decides which keywords count as written in the wrong form. wrong_form and empty_list
// dereference the result of usage_of unchecked, so a keyword passed to them needs an entry here.
constexpr KeywordUsage KEYWORD_USAGES[] = {
    {"length", "a list", "`length(min = ..., max = ...)` or `length(equal = ...)`"},
    {"range", "a list", "`range(min = ..., max = ...)`"},
    {"regex", "a path or a pattern", "`regex = \"path\"`, `regex(path = \"...\")` or `regex(pattern = \"...\")`"},
    {"contains", "a string", "`contains = \"...\"` or `contains(pattern = \"...\")`"},
    {"inner", "a list of the constraints of the items", "`inner(...)`"},
};

const KeywordUsage* usage_of(std::string_view key) {
    for (const auto& u : KEYWORD_USAGES)
        if (u.key == key) return &u;
    return nullptr;
}

bool is_flag_keyword(std::string_view key) {
    return key == "required" || key == "required_nested" || format_of_keyword(key).has_value();
}

// Reads one set of `mervolin` or `validate` items. Duplicates, conflicts,
// unknown nested items, unparsable nested lists, keywords in the wrong form
// and length bounds that are not counts are recorded only in the strict mode;
// value errors always are. The lenient mode skips what it cannot read exactly.
class Reader {
public:
    Reader(ValidationAttrs& set, std::string_view attr_name, bool ignore_errors, serde_view::Ctxt& cx)
        : set_(set), attr_name_(attr_name), strict_(!ignore_errors), cx_(cx) {}

    // Routes one item by its shape: bare name, list, or `key = value`. A name that is no
    // validation keyword is passed over silently, as the same attribute may hold other keywords.
    void item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        if (!key) return;
        const std::string& k = *key;
        if (is_flag_keyword(k)) {
            if (meta.is_path()) return flag_item(meta, k);
            return error(meta, "mervolin attribute `" + k + "` takes no value: write `" + k + "` alone");
        }
        if (meta.is_path()) {
            if (usage_of(k)) wrong_form(meta, k);
        } else if (const syn::MetaList* list = meta.list()) {
            list_item(meta, *list, k);
        } else if (const syn::MetaNameValue* nv = meta.name_value()) {
            if (k == "regex") {
                // Checked before the value is read, so a refused item adds no error about its
                // value and leaves the slot alone.
                if (regex_taken(meta, k)) return;
                set_.regex = parse_lit_into_expr_path(cx_, attr_name_, "regex", nv->value);
            } else if (k == "contains") {
                if (contains_taken(meta, k)) return;
                if (auto lit = expr_as_lit_str(cx_, attr_name_, "contains", nv->value)) set_.contains = lit_value(*lit);
            } else if (usage_of(k)) {
                wrong_form(meta, k);
            }
        }
    }

    // The items of `inner(...)`: only validation keywords.
    void inner_item(const syn::Meta& meta) {
        // Unlike `item`, this reports a name it does not know, since a nested list holds nothing
        // but constraints. `inner` itself is accepted, so `inner(inner(length(min = 1)))` reaches
        // two levels down.
        auto key = get_meta_ident(meta);
        if (key && (is_validation_keyword(*key) || *key == "inner" || *key == "required_nested")) return item(meta);
        unknown(meta, "inner");
    }

private:
    ValidationAttrs& set_;
    std::string_view attr_name_;
    bool strict_;
    serde_view::Ctxt& cx_;

    void error(const syn::Meta& meta, std::string message) {
        if (strict_) cx_.error_spanned_by(syn::tokens_of(meta), std::move(message));
    }
    void duplicate(const syn::Meta& meta, std::string_view key) {
        // Marks only the name of the item, where `error` marks the whole item.
        if (strict_)
            cx_.error_spanned_by(syn::tokens_of(meta.path()),
                                 "duplicate mervolin attribute `" + std::string(key) + "`");
    }
    void conflict(const syn::Meta& meta, std::string_view first, std::string_view second) {
        if (strict_)
            cx_.error_spanned_by(syn::tokens_of(meta.path()), "mervolin attribute cannot contain both `" +
                                                                  std::string(first) + "` and `" +
                                                                  std::string(second) + "`");
    }
    void unknown(const syn::Meta& meta, std::string_view what) {
        error(meta, "unknown item in mervolin " + std::string(what) + " attribute");
    }
    void wrong_form(const syn::Meta& meta, std::string_view key) {
        const KeywordUsage& u = *usage_of(key);
        error(meta, "expected mervolin " + std::string(key) + " attribute to be " + std::string(u.form) + ": " +
                        std::string(u.example));
    }
    void empty_list(const syn::Meta& meta, std::string_view key) {
        error(meta, "expected mervolin " + std::string(key) + " attribute to have items: " +
                        std::string(usage_of(key)->example));
    }

    // True (after recording why) when a `regex` item cannot be taken.
    bool regex_taken(const syn::Meta& meta, std::string_view key) {
        if (set_.regex) return duplicate(meta, key), true;
        if (set_.contains) return conflict(meta, key, "contains"), true;
        return false;
    }
    bool contains_taken(const syn::Meta& meta, std::string_view key) {
        if (set_.contains) return duplicate(meta, key), true;
        if (set_.regex) return conflict(meta, key, "regex"), true;
        return false;
    }

    void flag_item(const syn::Meta& meta, const std::string& key) {
        if (key == "required" || key == "required_nested") {
            set_.required_flag = true;
            return;
        }
        // There is a value here: `item` lets only flag keywords through, and the two that name no
        // format have returned above.
        Format f = *format_of_keyword(key);
        // A set holds one format: `email, email` is a duplicate, `email, url` a conflict, and the
        // first stays in both cases.
        if (!set_.format)
            set_.format = f;
        else if (*set_.format == f)
            duplicate(meta, key);
        else
            conflict(meta, attr_str(*set_.format), key);
    }

    // The comma-separated items inside a list; none when they do not parse.
    // An empty list of a keyword that needs items is a wrong form.
    std::vector<syn::Meta> nested(const syn::Meta& meta, const syn::MetaList& list, std::string_view key) {
        auto parsed = syn::parse_meta_list(list.tokens, list.delim.span);
        if (!parsed) {
            if (strict_) cx_.syn_error(std::move(parsed).error());
            return {};
        }
        // This only records a message; the caller still gets an empty vector and loops over
        // nothing. `inner()` is allowed and adds no constraints.
        if (parsed->items.empty() && key != "inner") empty_list(meta, key);
        return std::move(parsed->items);
    }

    void list_item(const syn::Meta& meta, const syn::MetaList& list, const std::string& key) {
        if (key == "length") {
            for (const auto& m : nested(meta, list, key)) length_item(m);
        } else if (key == "range") {
            for (const auto& m : nested(meta, list, key)) range_item(m);
        } else if (key == "regex") {
            // Tested once for the whole list, against what earlier items set. Clashes inside the
            // list are left to regex_item through `taken`, which lives only for this list.
            if (regex_taken(meta, key)) return;
            std::optional<std::string> taken;  // the key that set `regex` in this list
            for (const auto& m : nested(meta, list, key)) regex_item(m, taken);
        } else if (key == "contains") {
            if (contains_taken(meta, key)) return;
            bool taken = false;
            for (const auto& m : nested(meta, list, key)) contains_item(m, taken);
        } else if (key == "inner") {
            if (set_.inner) return duplicate(meta, key);
            // Filled by a second reader of the same strictness, then frozen behind a shared
            // pointer to const, so copies of the outer set share one inner set.
            ValidationAttrs inner;
            Reader reader(inner, attr_name_, !strict_, cx_);
            for (const auto& m : nested(meta, list, key)) reader.inner_item(m);
            set_.inner = std::make_shared<const ValidationAttrs>(std::move(inner));
        }
    }

    // A bound, as `str_or_num_to_expr` reads it; a length bound must also
    // be a count.
    std::optional<syn::Expr> bound(const std::string& key, const syn::Expr& value, bool length) {
        auto e = str_or_num_to_expr(cx_, key, value, strict_);
        // Returned as read, empty or not, unless it is a length bound that is no count; 4294967295
        // is the largest `u32`, the type the generated code casts it to.
        if (!e || !length || is_exact_count(*e)) return e;
        if (strict_)
            cx_.error_spanned_by(value.tokens, "expected length `" + key +
                                                   "` to be an integer from 0 to 4294967295, not `" +
                                                   bound_text(value) + "`");
        return std::nullopt;
    }

    void length_item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || !key) return unknown(meta, "length");
        const std::string& k = *key;
        // `equal` excludes `min` and `max`, which may stand together; whichever comes first stays.
        // A bound that could not be read leaves its slot empty, so a later item can still fill it.
        if (k == "min") {
            if (set_.length_min) return duplicate(meta, k);
            if (set_.length_equal) return conflict(meta, k, "equal");
            set_.length_min = bound(k, nv->value, true);
        } else if (k == "max") {
            if (set_.length_max) return duplicate(meta, k);
            if (set_.length_equal) return conflict(meta, k, "equal");
            set_.length_max = bound(k, nv->value, true);
        } else if (k == "equal") {
            if (set_.length_equal) return duplicate(meta, k);
            if (set_.length_min) return conflict(meta, k, "min");
            if (set_.length_max) return conflict(meta, k, "max");
            set_.length_equal = bound(k, nv->value, true);
        } else {
            unknown(meta, "length");
        }
    }

    void range_item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || !key || (*key != "min" && *key != "max")) return unknown(meta, "range");
        auto& b = *key == "min" ? set_.range_min : set_.range_max;
        if (b) return duplicate(meta, *key);
        b = bound(*key, nv->value, false);
    }

    // Under the lenient mode the last item counts; under the strict one a
    // second item is a duplicate (`path` twice) or a conflict (`path` and
    // `pattern`).
    void regex_item(const syn::Meta& meta, std::optional<std::string>& taken) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || !key || (*key != "path" && *key != "pattern")) return unknown(meta, "regex");
        if (strict_ && taken) return *taken == *key ? duplicate(meta, *key) : conflict(meta, *key, *taken);
        // Set before the value is read, so in the strict mode a second item is refused even when
        // the value of the first one failed.
        taken = *key;
        // Both forms end as an expression: a path names a constant, a pattern is the string
        // literal itself. A failed read empties the slot, so in the lenient mode a bad last item
        // also drops an earlier good one.
        if (*key == "path") {
            set_.regex = parse_lit_into_expr_path(cx_, attr_name_, "path", nv->value);
        } else {
            auto lit = expr_as_lit_str(cx_, attr_name_, "pattern", nv->value);
            set_.regex = lit ? std::optional<syn::Expr>(lit_expr(*lit)) : std::nullopt;
        }
    }

    void contains_item(const syn::Meta& meta, bool& taken) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || !key || *key != "pattern") return unknown(meta, "contains");
        if (strict_ && taken) return duplicate(meta, *key);
        taken = true;
        auto lit = expr_as_lit_str(cx_, attr_name_, "contains", nv->value);
        set_.contains = lit ? std::optional<std::string>(lit_value(*lit)) : std::nullopt;
    }
};

}  // namespace validation_detail

// Reads a bound written as a number or as a string holding a path. `5` is kept as it stands,
// `"MAX"` becomes the path MAX, and a bool or a value that is no literal records an error in both
// modes. Only a string without a path is passed over silently when not `strict`.
std::optional<syn::Expr> str_or_num_to_expr(serde_view::Ctxt& cx, std::string_view key, const syn::Expr& value,
                                            bool strict) {
    auto lit = syn::parse_lit(syn::tokens_of(value));
    if (!lit) {
        cx.syn_error(std::move(lit).error());
        return std::nullopt;
    }
    switch (lit->kind()) {
        case syn::Lit::Kind::Str: {
            if (auto tokens = spanned_tokens(*lit))
                if (auto path = syn::parse_expr_path(*tokens))
                    return validation_detail::path_expr(std::move(path).value());
            if (strict) validation_detail::string_bound_not_a_path(cx, key, value, *lit);
            return std::nullopt;
        }
        case syn::Lit::Kind::Int:
        case syn::Lit::Kind::Float:
            return value;
        default:
            break;
    }
    cx.error_spanned_by(value.tokens, "expected `" + std::string(key) + "` to be a string or number literal, not `" +
                                          bound_text(value) + "`");
    return std::nullopt;
}

// Gives the path the same Expr form as the bounds, so the generated code can treat a regex path
// and a regex pattern alike.
std::optional<syn::Expr> parse_lit_into_expr_path(serde_view::Ctxt& cx, std::string_view attr_name,
                                                  std::string_view key, const syn::Expr& value) {
    auto path = parse_lit_into_path(cx, attr_name, key, value);
    if (!path) return std::nullopt;
    return validation_detail::path_expr(std::move(*path));
}

ValidationAttrs ValidationAttrs::read(const std::vector<syn::Attribute>& attrs, serde_view::Ctxt& cx) {
    // Unparsable `mervolin(...)` arguments are already reported by Attrs::read.
    std::vector<syn::Meta> own = get_meta_items(attrs, "mervolin", cx, true);
    std::vector<syn::Meta> validate = get_meta_items(attrs, "validate", cx, true);
    // mervolin goes first and strictly; validate then fills only what is still empty, without
    // complaint about overlaps. `mervolin(length(min = 1))` with `validate(length(min = 5, max =
    // 9))` gives min 1 and max 9.
    ValidationAttrs set = ValidationAttrs{}.populate(own, "mervolin", false, cx).populate(validate, "validate", true, cx);
    // Runs after both passes, as the two bounds may come from different attributes.
    check_bound_order(cx, set);
    return set;
}

ValidationAttrs ValidationAttrs::populate(const std::vector<syn::Meta>& items, std::string_view attr_name,
                                          bool ignore_errors, serde_view::Ctxt& cx) && {
    // The reader writes straight into this object, which is moved out only once every item is
    // read.
    validation_detail::Reader reader(*this, attr_name, ignore_errors, cx);
    for (const syn::Meta& meta : items) reader.item(meta);
    return std::move(*this);
}

}  // namespace mv::attr
