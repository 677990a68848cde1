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

std::optional<Format> format_of_keyword(std::string_view key) {
    for (Format f : {Format::Email, Format::Uri, Format::Phone})
        if (attr_str(f) == key) return f;
    return std::nullopt;
}

syn::Expr path_expr(syn::Path path) {
    syn::Expr e;
    e.kind = syn::Expr::Kind::Path;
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

std::string lit_value(const syn::Lit& lit) {
    auto v = string_literal_value_with_suffix(lit.token.text);
    return v ? std::move(v->value) : std::string();
}

// Reads one set of `mervolin` or `validate` items. Duplicates, conflicts,
// unknown nested items and unparsable nested lists are recorded only in the
// strict mode; value errors always are.
class Reader {
public:
    Reader(ValidationAttrs& set, std::string_view attr_name, bool ignore_errors, serde_view::Ctxt& cx)
        : set_(set), attr_name_(attr_name), strict_(!ignore_errors), cx_(cx) {}

    void item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        if (!key) return;
        const std::string& k = *key;
        if (meta.is_path()) {
            path_item(meta, k);
        } else if (const syn::MetaList* list = meta.list()) {
            list_item(meta, *list, k);
        } else if (const syn::MetaNameValue* nv = meta.name_value()) {
            if (k == "regex") {
                if (regex_taken(meta, k)) return;
                set_.regex = parse_lit_into_expr_path(cx_, attr_name_, "regex", nv->value);
            } else if (k == "contains") {
                if (contains_taken(meta, k)) return;
                if (auto lit = expr_as_lit_str(cx_, attr_name_, "contains", nv->value)) set_.contains = lit_value(*lit);
            }
        }
    }

private:
    ValidationAttrs& set_;
    std::string_view attr_name_;
    bool strict_;
    serde_view::Ctxt& cx_;

    void duplicate(const syn::Meta& meta, std::string_view key) {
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
        if (strict_)
            cx_.error_spanned_by(syn::tokens_of(meta),
                                 "unknown item in mervolin " + std::string(what) + " attribute");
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

    void path_item(const syn::Meta& meta, const std::string& key) {
        if (key == "required" || key == "required_nested") {
            set_.required_flag = true;
            return;
        }
        auto f = format_of_keyword(key);
        if (!f) return;
        if (!set_.format)
            set_.format = *f;
        else if (*set_.format == *f)
            duplicate(meta, key);
        else
            conflict(meta, attr_str(*set_.format), key);
    }

    // The comma-separated items inside a list; none when they do not parse.
    std::vector<syn::Meta> nested(const syn::MetaList& list) {
        auto parsed = syn::parse_meta_list(list.tokens, list.delim.span);
        if (!parsed) {
            if (strict_) cx_.syn_error(std::move(parsed).error());
            return {};
        }
        return std::move(parsed->items);
    }

    void list_item(const syn::Meta& meta, const syn::MetaList& list, const std::string& key) {
        if (key == "length") {
            for (const auto& m : nested(list)) length_item(m);
        } else if (key == "range") {
            for (const auto& m : nested(list)) range_item(m);
        } else if (key == "regex") {
            if (regex_taken(meta, key)) return;
            for (const auto& m : nested(list)) regex_item(m);
        } else if (key == "contains") {
            if (contains_taken(meta, key)) return;
            for (const auto& m : nested(list)) contains_item(m);
        } else if (key == "inner") {
            if (set_.inner) return duplicate(meta, key);
            set_.inner = std::make_shared<const ValidationAttrs>(
                ValidationAttrs{}.populate(nested(list), attr_name_, !strict_, cx_));
        }
    }

    void length_item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || !key) return unknown(meta, "length");
        const std::string& k = *key;
        if (k == "min") {
            if (set_.length_min) return duplicate(meta, k);
            if (set_.length_equal) return conflict(meta, k, "equal");
            set_.length_min = str_or_num_to_expr(cx_, k, nv->value);
        } else if (k == "max") {
            if (set_.length_max) return duplicate(meta, k);
            if (set_.length_equal) return conflict(meta, k, "equal");
            set_.length_max = str_or_num_to_expr(cx_, k, nv->value);
        } else if (k == "equal") {
            if (set_.length_equal) return duplicate(meta, k);
            if (set_.length_min) return conflict(meta, k, "min");
            if (set_.length_max) return conflict(meta, k, "max");
            set_.length_equal = str_or_num_to_expr(cx_, k, nv->value);
        } else {
            unknown(meta, "length");
        }
    }

    void range_item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || !key || (*key != "min" && *key != "max")) return unknown(meta, "range");
        auto& bound = *key == "min" ? set_.range_min : set_.range_max;
        if (bound) return duplicate(meta, *key);
        bound = str_or_num_to_expr(cx_, *key, nv->value);
    }

    void regex_item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (nv && key && *key == "path") {
            set_.regex = parse_lit_into_expr_path(cx_, attr_name_, "path", nv->value);
        } else if (nv && key && *key == "pattern") {
            auto lit = expr_as_lit_str(cx_, attr_name_, "pattern", nv->value);
            set_.regex = lit ? std::optional<syn::Expr>(lit_expr(*lit)) : std::nullopt;
        } else {
            unknown(meta, "regex");
        }
    }

    void contains_item(const syn::Meta& meta) {
        auto key = get_meta_ident(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (nv && key && *key == "pattern") {
            auto lit = expr_as_lit_str(cx_, attr_name_, "contains", nv->value);
            set_.contains = lit ? std::optional<std::string>(lit_value(*lit)) : std::nullopt;
        } else {
            unknown(meta, "contains");
        }
    }
};

}  // namespace validation_detail

std::optional<syn::Expr> str_or_num_to_expr(serde_view::Ctxt& cx, std::string_view key, const syn::Expr& value) {
    auto lit = syn::parse_lit(syn::tokens_of(value));
    if (!lit) {
        cx.syn_error(std::move(lit).error());
        return std::nullopt;
    }
    switch (lit->kind()) {
        case syn::Lit::Kind::Str: {
            auto tokens = spanned_tokens(*lit);
            if (!tokens) return std::nullopt;
            auto path = syn::parse_expr_path(*tokens);
            if (!path) return std::nullopt;
            return validation_detail::path_expr(std::move(path).value());
        }
        case syn::Lit::Kind::Int:
        case syn::Lit::Kind::Float:
            return value;
        default:
            break;
    }
    cx.error_spanned_by(value.tokens, "expected `" + std::string(key) + "` to be a string or number literal, not " +
                                          syn::debug_string(value));
    return std::nullopt;
}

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
    return ValidationAttrs{}.populate(own, "mervolin", false, cx).populate(validate, "validate", true, cx);
}

ValidationAttrs ValidationAttrs::populate(const std::vector<syn::Meta>& items, std::string_view attr_name,
                                          bool ignore_errors, serde_view::Ctxt& cx) && {
    validation_detail::Reader reader(*this, attr_name, ignore_errors, cx);
    for (const syn::Meta& meta : items) reader.item(meta);
    return std::move(*this);
}

}  // namespace mv::attr
