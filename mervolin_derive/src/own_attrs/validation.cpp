/*
 * Reads the validation constraints of a node into one set that two attributes fill in turn.
 * `ValidationAttrs::read` runs a `Reader` over the `mervolin` items and then one over the
 * `validate` items, so a constraint of the first stands and a clashing one of the second is
 * dropped silently. The reader sorts an item by its form (flag, list or `key = value`), and
 * numeric bounds go through `str_or_num_to_expr` before they are put into the arena. A null or
 * empty slot means that nothing was taken, which is also what a bad value leaves behind. The order
 * of the bounds is checked once both lists are in.
 */
#include "own_attrs/validation.hpp"

#include "syntax/diagnostics.hpp"
#include "attr/keywords.hpp"
#include "attr/lit_str.hpp"
#include "syntax/pattern_syntax.hpp"
#include "attr/suggest.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"
#include "syntax/print.hpp"

namespace mv::own_attrs {

using attr::Ctxt;
using attr::LitStr;
using attr::MetaItem;
using attr::NodeItems;
using attr::PathKind;
using attr::Source;
using attr::expr_as_lit_str;
using attr::keyword_of;
using attr::lit_str_value;
using attr::parse_lit_into_path;
using attr::parse_lit_path;
namespace sym = attr::sym;

// The keyword as a user writes it. Messages use it, and `format_of_keyword` searches by it.
std::string_view attr_str(Format f) {
    switch (f) {
        case Format::Email: return sym::EMAIL;
        case Format::Uri: return sym::URL;
        case Format::Phone: return sym::PHONE;
    }
    return "";
}

// The value of the schema's `format` key. It is kept apart from `attr_str` because `Format::Uri`
// is written `url` as a keyword but `uri` in a schema.
std::string_view schema_str(Format f) {
    switch (f) {
        case Format::Email: return "email";
        case Format::Uri: return "uri";
        case Format::Phone: return "phone";
    }
    return "";
}

namespace validation_detail {

// The reverse of `attr_str`. The list is written out by hand: a new `Format` missing from it would
// not be recognised as a flag.
std::optional<Format> format_of_keyword(std::string_view key) {
    for (Format f : {Format::Email, Format::Uri, Format::Phone})
        if (attr_str(f) == key) return f;
    return std::nullopt;
}

syn::Expr path_expr(Arena& arena, syn::Path path) {
    syn::Expr e;
    e.kind = syn::Expr::Kind::Path;
    // Has to come before the move on the next line, which empties `path`.
    e.tokens = arena.keep(syn::tokens_of(path));
    e.path = std::move(path);
    return e;
}

syn::Expr lit_expr(Arena& arena, const syn::Lit& lit) {
    syn::Expr e;
    e.kind = syn::Expr::Kind::Lit;
    e.tokens = arena.keep(syn::tokens_of(lit));
    e.lit = lit;
    return e;
}

// Explains why a string bound such as `"a b"` was refused: a string has to name a path.
void string_bound_not_a_path(Ctxt& cx, std::string_view key, const syn::Expr& value,
                             const syn::Lit& lit) {
    std::string text = lit_str_value(lit);
    std::string message = diag::format(diag::string_bound_not_a_path, {key, bound_text(value)});
    LitKind kind = literal_kind(text);
    // For `"10"` the text is a well-formed number, so a sentence about that is added. Text that
    // only starts like a number and has a literal error gets the first message alone.
    if ((kind == LitKind::Int || kind == LitKind::Float) && !literal_error(text))
        message += diag::format(diag::string_bound_is_a_number, {key, text});
    cx.error_spanned_by(value.tokens, std::move(message));
}

// How each keyword is written, for the messages about a wrong form.
struct KeywordUsage {
    std::string_view key;
    std::string_view form;     // "a list"
    std::string_view example;  // "`range(min = ..., max = ...)`"
};
// A row does two jobs: it supplies the texts, and its presence makes `item` report a wrong form of
// that keyword. `wrong_form` and `empty_list` read the row without a null test, so a keyword
// passed to them must have one.
constexpr KeywordUsage KEYWORD_USAGES[] = {
    {sym::LENGTH, "a list", "`length(min = ..., max = ...)` or `length(equal = ...)`"},
    {sym::RANGE, "a list", "`range(min = ..., max = ...)` or `range(exclusive_min = ..., exclusive_max = ...)`"},
    {sym::MULTIPLE_OF, "a number", "`multiple_of = ...`"},
    {sym::MIN_PROPERTIES, "a number", "`min_properties = ...`"},
    {sym::MAX_PROPERTIES, "a number", "`max_properties = ...`"},
    {sym::REGEX, "a path or a pattern", "`regex = \"path\"`, `regex(path = \"...\")` or `regex(pattern = \"...\")`"},
    {sym::CONTAINS, "a string", "`contains = \"...\"` or `contains(pattern = \"...\")`"},
    {sym::INNER, "a list of the constraints of the items", "`inner(...)`"},
};

// Null means that the keyword has no form to explain, and `item` then passes over it; the
// `mervolin` list also holds keywords that other readers take, such as `title`.
const KeywordUsage* usage_of(std::string_view key) {
    for (const auto& u : KEYWORD_USAGES)
        if (u.key == key) return &u;
    return nullptr;
}

// These are accepted only bare. They have no row in the usage table, since `item` handles them
// before it looks there.
bool is_flag_keyword(std::string_view key) {
    return key == sym::REQUIRED || key == sym::REQUIRED_NESTED || format_of_keyword(key).has_value();
}

// Reads one set of `mervolin` or `validate` items. Duplicates, conflicts,
// unknown nested items, unparsable nested lists, keywords in the wrong form
// and length bounds that are not counts are recorded only for the derive's
// own items; value errors always are. Of `validate` items, another derive's,
// what cannot be read exactly is skipped.
class Reader {
public:
    Reader(ValidationAttrs& set, Source source, Ctxt& cx)
        : set_(set), source_(source), attr_name_(source == Source::Mervolin ? sym::MERVOLIN : sym::VALIDATE),
          strict_(source == Source::Mervolin), cx_(cx) {}

    // Flags come first, then the three forms an item can have. Branches test whether a slot is
    // taken before they read the value, so a duplicate with a bad value gives one error and not
    // two.
    void item(const syn::Meta& meta) {
        auto key = keyword_of(meta);
        // For `mervolin` items the derive's own reader reports a path that is no keyword.
        if (key.empty()) return;
        std::string_view k = key;
        // Left out for the derive's own items, whose unknown keywords `OwnReader` reports with a
        // suggestion.
        if (!strict_) misspelled(meta, k);
        if (is_flag_keyword(k)) {
            if (meta.is_path()) return flag_item(meta, k);
            return error(meta, diag::format(diag::flag_with_value, {k, k}));
        }
        if (meta.is_path()) {
            if (usage_of(k)) wrong_form(meta, k);
        } else if (const syn::MetaList* list = meta.list()) {
            list_item(meta, *list, k);
        } else if (const syn::MetaNameValue* nv = meta.name_value()) {
            // #[validate(regex = "path::TO_REGEX")]
            if (k == sym::REGEX) {
                if (regex_taken(meta, k)) return;
                // A path that does not parse leaves `regex` null, so a later `regex` or `contains`
                // is not called a duplicate or a conflict.
                set_.regex = in_arena(parse_lit_into_expr_path(cx_, attr_name_, sym::REGEX, nv->value));
            } else if (k == sym::CONTAINS) {
                // #[validate(contains = "text")]
                if (contains_taken(meta, k)) return;
                if (auto lit = expr_as_lit_str(cx_, attr_name_, sym::CONTAINS, nv->value)) set_.contains = cx_.arena().text(lit->value);
            } else if (k == sym::MULTIPLE_OF) {
                // #[mervolin(multiple_of = 5)]
                if (set_.more_bounds().multiple_of) return duplicate(meta, k);
                // `more()` is reached only with a good value, so a refused bound allocates
                // nothing.
                if (auto b = positive(k, nv->value)) more().multiple_of = in_arena(b);
            } else if (k == sym::MIN_PROPERTIES || k == sym::MAX_PROPERTIES) {
                // #[mervolin(min_properties = 1, max_properties = 8)]
                const MoreBounds& given = set_.more_bounds();
                if (k == sym::MIN_PROPERTIES ? given.min_properties : given.max_properties) return duplicate(meta, k);
                // The last argument asks for a count: a number of properties cannot be negative or
                // a fraction.
                if (auto b = bound(k, nv->value, true))
                    (k == sym::MIN_PROPERTIES ? more().min_properties : more().max_properties) = in_arena(b);
            } else if (usage_of(k)) {
                // Covers keywords that need a list, as in `length = 3`.
                wrong_form(meta, k);
            }
        }
    }

    // The items of `inner(...)`: only validation keywords.
    void inner_item(const syn::Meta& meta) {
        auto key = keyword_of(meta);
        // `inner(...)` may stand in either attribute and is tested against both columns of the
        // table, so the same items are known in both. Whether an unknown one is reported still
        // depends on the attribute.
        if (!key.empty() && (attr::reader_of(key, Source::Mervolin) == attr::Reader::Validation ||
                    attr::reader_of(key, Source::Validate) == attr::Reader::Validation))
            return item(meta);
        std::string message = diag::format(diag::unknown_validation_item, {sym::INNER});
        if (!key.empty()) message += attr::did_you_mean(key, {sym::VALIDATE_KEYWORDS});
        error(meta, std::move(message));
    }

private:
    ValidationAttrs& set_;
    // Kept so that the reader of `inner(...)` can be made with the same strictness and attribute
    // name.
    Source source_;
    std::string_view attr_name_;
    bool strict_;  // the derive's own items
    Ctxt& cx_;

    // The lenient mode is silent here, in `duplicate` and in `conflict`; callers need not test
    // `strict_` before calling them.
    void error(const syn::Meta& meta, std::string message) {
        if (strict_) cx_.error_spanned_by(syn::tokens_of(meta), std::move(message));
    }
    void duplicate(const syn::Meta& meta, std::string_view key) {
        if (strict_)
            cx_.error_spanned_by(syn::tokens_of(meta.path()), diag::format(diag::duplicate_mervolin_attribute, {key}));
    }
    void conflict(const syn::Meta& meta, std::string_view first, std::string_view second) {
        if (strict_)
            cx_.error_spanned_by(syn::tokens_of(meta.path()), diag::format(diag::mervolin_conflict, {first, second}));
    }

    // A `validate` keyword neither this derive nor the validation crate reads is skipped,
    // unless it is a misspelling of one this derive reads: that is reported.
    void misspelled(const syn::Meta& meta, std::string_view key) {
        // A keyword on the ignored list may lie close to one that is read, so it has to leave
        // before the search for a near match.
        for (std::string_view other : sym::VALIDATE_IGNORED_KEYWORDS)
            if (key == other) return;
        // This runs for correct keywords too, so it counts on `did_you_mean` giving an empty text
        // for an exact match. An unknown keyword with no near match stays silent.
        std::string help = attr::did_you_mean(key, {sym::VALIDATE_KEYWORDS});
        if (!help.empty())
            cx_.error_spanned_by(syn::tokens_of(meta.path()), diag::format(diag::unknown_validate_attribute, {key}) + help);
    }
    // The keys of each keyword's list, for the nearest one to a misspelt key.
    static constexpr std::string_view LENGTH_KEYS[] = {sym::MIN, sym::MAX, sym::EQUAL};
    static constexpr std::string_view RANGE_KEYS[] = {sym::MIN, sym::MAX, sym::EXCLUSIVE_MIN, sym::EXCLUSIVE_MAX};
    static constexpr std::string_view REGEX_KEYS[] = {sym::PATH, sym::PATTERN};
    static constexpr std::string_view CONTAINS_KEYS[] = {sym::PATTERN};

    void unknown(const syn::Meta& meta, std::string_view what) {
        std::string message = diag::format(diag::unknown_validation_item, {what});
        auto key = keyword_of(meta);
        // `what` must be one of the four list keywords; anything else would be answered with the
        // keys of `contains`.
        attr::KeywordList keys = what == sym::LENGTH  ? attr::KeywordList(LENGTH_KEYS)
                                 : what == sym::RANGE ? attr::KeywordList(RANGE_KEYS)
                                 : what == sym::REGEX ? attr::KeywordList(REGEX_KEYS)
                                                      : attr::KeywordList(CONTAINS_KEYS);
        if (!key.empty()) message += attr::did_you_mean(key, {keys});
        error(meta, std::move(message));
    }
    void wrong_form(const syn::Meta& meta, std::string_view key) {
        const KeywordUsage& u = *usage_of(key);
        error(meta, diag::format(diag::validation_wrong_form, {key, u.form, u.example}));
    }
    void empty_list(const syn::Meta& meta, std::string_view key) {
        error(meta, diag::format(diag::validation_empty_list, {key, usage_of(key)->example}));
    }

    // True (after recording why) when a `regex` item cannot be taken.
    bool regex_taken(const syn::Meta& meta, std::string_view key) {
        // `regex` and `contains` exclude each other because both write the schema key `pattern`.
        // The comma expression reports first and then gives true.
        if (set_.regex) return duplicate(meta, key), true;
        if (set_.contains) return conflict(meta, key, sym::CONTAINS), true;
        return false;
    }
    // The mirror of `regex_taken`: the same two slots, with duplicate and conflict exchanged.
    bool contains_taken(const syn::Meta& meta, std::string_view key) {
        if (set_.contains) return duplicate(meta, key), true;
        if (set_.regex) return conflict(meta, key, sym::REGEX), true;
        return false;
    }

    void flag_item(const syn::Meta& meta, std::string_view key) {
        // #[validate(required)], #[validate(required_nested)]; else #[validate(email)], url, phone
        if (key == sym::REQUIRED || key == sym::REQUIRED_NESTED) {
            // Both spellings set one flag, so giving both, or one twice, is no error.
            set_.required_flag = true;
            return;
        }
        // Can be read without a test, since `is_flag_keyword` lets through only the two `required`
        // keywords and those with a format.
        Format f = *format_of_keyword(key);
        // The first format stays. For `email, url` the conflict names `email` and then `url`, and
        // the set keeps `email`.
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
        auto parsed = syn::parse_meta_list(cx_.arena(), list.tokens, list.delim.span);
        if (!parsed) {
            // A list that does not parse is reported only for the derive's own items; in both
            // modes the caller sees no items and stores nothing from it.
            if (strict_) cx_.syn_error(std::move(parsed).error());
            return {};
        }
        // `length()` asks for nothing and is reported, while `inner()` is let through and gives an
        // empty set for the items.
        if (parsed->items.empty() && key != sym::INNER) empty_list(meta, key);
        return std::vector<syn::Meta>(parsed->items.begin(), parsed->items.end());
    }

    void list_item(const syn::Meta& meta, const syn::MetaList& list, std::string_view key) {
        // #[validate(length(min = 1, max = 9))], #[validate(length(equal = 4))]
        if (key == sym::LENGTH) {
            for (const auto& m : nested(meta, list, key)) length_item(m);
        } else if (key == sym::RANGE) {
            // #[validate(range(min = 0, max = 100))]
            for (const auto& m : nested(meta, list, key)) range_item(m);
        } else if (key == sym::REGEX) {
            // #[validate(regex(path = "path::TO_REGEX"))], #[validate(regex(pattern = "^a+$"))]
            if (regex_taken(meta, key)) return;
            // Kept apart from `set_.regex`, which stays null when the first item's value is bad; a
            // second item would then pass for the first.
            std::optional<std::string_view> taken;  // the key that set `regex` in this list
            for (const auto& m : nested(meta, list, key)) regex_item(m, taken);
        } else if (key == sym::CONTAINS) {
            // #[validate(contains(pattern = "text"))]
            if (contains_taken(meta, key)) return;
            // Does for `contains` what the key above does for `regex`; with a single valid key, a
            // boolean is enough.
            bool taken = false;
            for (const auto& m : nested(meta, list, key)) contains_item(m, taken);
        } else if (key == sym::INNER) {
            // #[validate(inner(email, length(max = 9)))]: the constraints of a list's items
            if (set_.inner) return duplicate(meta, key);
            // The items get a fresh set, so their constraints do not meet those of the field:
            // `email, inner(url)` is no conflict. `inner` may be nested, each level with its own
            // set.
            ValidationAttrs inner;
            Reader reader(inner, source_, cx_);
            for (const auto& m : nested(meta, list, key)) reader.inner_item(m);
            // The set is copied into the arena because the local one ends with this block.
            set_.inner = cx_.arena().make(inner);
        } else if (key == sym::MULTIPLE_OF || key == sym::MIN_PROPERTIES || key == sym::MAX_PROPERTIES) {
            // `multiple_of(5)` is a list where a number is expected.
            wrong_form(meta, key);
        }
    }

    // A bound, as `str_or_num_to_expr` reads it; a length bound must also
    // be a count.
    std::optional<syn::Expr> bound(std::string_view key, const syn::Expr& value, bool length) {
        // An empty result has been dealt with by the callee, so the next line hands it on without
        // another message.
        auto e = str_or_num_to_expr(cx_, key, value, strict_);
        if (!e || !length || is_exact_count(*e)) return e;
        // Only the message depends on the mode: a length that is not a count is dropped in both.
        if (strict_)
            cx_.error_spanned_by(value.tokens, diag::format(diag::length_not_a_count, {key, bound_text(value)}));
        return std::nullopt;
    }

    void length_item(const syn::Meta& meta) {
        auto key = keyword_of(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || key.empty()) return unknown(meta, sym::LENGTH);
        std::string_view k = key;
        if (k == sym::MIN) {
            if (set_.length_min) return duplicate(meta, k);
            // `equal` excludes the other two keys. After `equal = 4`, a `min = 2` is reported
            // against `equal` and the set keeps 4.
            if (set_.length_equal) return conflict(meta, k, sym::EQUAL);
            // A refused bound stores null, the same as unset, so a later `min` may still fill the
            // slot.
            set_.length_min = in_arena(bound(k, nv->value, true));
        } else if (k == sym::MAX) {
            if (set_.length_max) return duplicate(meta, k);
            if (set_.length_equal) return conflict(meta, k, sym::EQUAL);
            set_.length_max = in_arena(bound(k, nv->value, true));
        } else if (k == sym::EQUAL) {
            if (set_.length_equal) return duplicate(meta, k);
            // The same exclusion seen from `equal`. With both `min` and `max` given, only the
            // conflict with `min` is reported.
            if (set_.length_min) return conflict(meta, k, sym::MIN);
            if (set_.length_max) return conflict(meta, k, sym::MAX);
            set_.length_equal = in_arena(bound(k, nv->value, true));
        } else {
            unknown(meta, sym::LENGTH);
        }
    }

    // range(min = 1, max = 9), range(exclusive_min = 0, exclusive_max = 1):
    // one bound on each side.
    void range_item(const syn::Meta& meta) {
        auto key = keyword_of(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || key.empty()) return unknown(meta, sym::RANGE);
        std::string_view k = key;
        const bool lower = k == sym::MIN || k == sym::EXCLUSIVE_MIN;
        // Past this line the key is one of the four, so a key that is not lower is `max` or
        // `exclusive_max`. The choices below rely on that.
        if (!lower && k != sym::MAX && k != sym::EXCLUSIVE_MAX) return unknown(meta, sym::RANGE);
        const bool exclusive = k == sym::EXCLUSIVE_MIN || k == sym::EXCLUSIVE_MAX;
        const MoreBounds& given = set_.more_bounds();
        // The two slots on the item's own side. A lower bound is never compared with an upper one
        // here.
        const bool inclusive_given = (lower ? set_.range_min : set_.range_max) != nullptr;
        const bool exclusive_given = (lower ? given.range_exclusive_min : given.range_exclusive_max) != nullptr;
        // The slot of the same key gives a duplicate, its partner a conflict. In `range(min = 1,
        // exclusive_min = 0)` the second item has `lower` and `exclusive` true and finds
        // `range_min` set, so `exclusive_min` is reported against `min`.
        if (exclusive ? exclusive_given : inclusive_given) return duplicate(meta, k);
        if (exclusive ? inclusive_given : exclusive_given)
            return conflict(meta, k, exclusive ? (lower ? sym::MIN : sym::MAX)
                                               : (lower ? sym::EXCLUSIVE_MIN : sym::EXCLUSIVE_MAX));
        // No count is asked for, since the bound of a range may be a fraction such as 0.5.
        auto b = bound(k, nv->value, false);
        if (!exclusive)
            (lower ? set_.range_min : set_.range_max) = in_arena(b);
        else if (b)
            (lower ? more().range_exclusive_min : more().range_exclusive_max) = in_arena(b);
    }

    // Maps an empty result to null, so callers can store a failed read directly as an unset slot.
    Bound in_arena(const std::optional<syn::Expr>& e) { return e ? cx_.arena().make(*e) : nullptr; }

    // The rare bounds sit in a block of their own that is made on the first write. Reads go
    // through `more_bounds()`, which does not allocate. The block belongs to the arena, so nothing
    // here deletes it.
    MoreBounds& more() {
        if (!set_.more) set_.more = new (cx_.arena().allocate(sizeof(MoreBounds), alignof(MoreBounds))) MoreBounds();
        return *set_.more;
    }

    // A bound that must be greater than 0 when it is a literal.
    std::optional<syn::Expr> positive(std::string_view key, const syn::Expr& value) {
        auto e = bound(key, value, false);
        // Zero is refused because JSON Schema requires `multipleOf` to be greater than 0.
        if (!e || is_positive(*e)) return e;
        if (strict_) cx_.error_spanned_by(value.tokens, diag::format(diag::not_positive, {key, bound_text(value)}));
        return std::nullopt;
    }

    // Under the lenient mode the last item counts; under the strict one a
    // second item is a duplicate (`path` twice) or a conflict (`path` and
    // `pattern`).
    void regex_item(const syn::Meta& meta, std::optional<std::string_view>& taken) {
        auto key = keyword_of(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || key.empty() || (key != sym::PATH && key != sym::PATTERN)) return unknown(meta, sym::REGEX);
        // `regex(path = "A", pattern = "b")` reports `pattern` against `path` in strict mode. In
        // lenient mode the second item goes on and replaces the first.
        if (strict_ && taken) return *taken == key ? duplicate(meta, key) : conflict(meta, key, *taken);
        // Set before the value is read, so an item with a bad value still counts as the first.
        taken = key;
        if (key == sym::PATH) {
            set_.regex = in_arena(parse_lit_into_expr_path(cx_, attr_name_, sym::PATH, nv->value));
        } else {
            auto lit = expr_as_lit_str(cx_, attr_name_, sym::PATTERN, nv->value);
            // A fault of the pattern is one whatever attribute holds it: the
            // schema would carry it.
            if (lit)
                if (auto fault = check_pattern(lit->value))
                    return cx_.error_spanned_by(nv->value.tokens, diag::format(diag::invalid_pattern, {describe(*fault)}));
            // `regex` holds an expression of one of two kinds, a path from `path` or a string
            // literal from `pattern`; the kind tells them apart later.
            set_.regex = lit ? cx_.arena().make(lit_expr(cx_.arena(), *nv->value.lit)) : nullptr;
        }
    }

    void contains_item(const syn::Meta& meta, bool& taken) {
        auto key = keyword_of(meta);
        const syn::MetaNameValue* nv = meta.name_value();
        if (!nv || key.empty() || key != sym::PATTERN) return unknown(meta, sym::CONTAINS);
        if (strict_ && taken) return duplicate(meta, key);
        // Also set when the value then proves wrong, so a second `pattern` is a duplicate in
        // strict mode even after a bad first one.
        taken = true;
        auto lit = expr_as_lit_str(cx_, attr_name_, sym::CONTAINS, nv->value);
        // A value that is no string clears the slot, also when an earlier item of the same lenient
        // list had filled it.
        set_.contains = lit ? std::optional<std::string_view>(cx_.arena().text(lit->value)) : std::nullopt;
    }
};

}  // namespace validation_detail

// Accepts a number as it stands or a string that names a path, and gives an empty result for
// anything else. `strict` silences just one case, a string that is no path; the other errors are
// reported for both attributes.
std::optional<syn::Expr> str_or_num_to_expr(Ctxt& cx, std::string_view key, const syn::Expr& value,
                                            bool strict) {
    auto lit = syn::parse_lit(cx.arena(), value.tokens);
    if (!lit) {
        cx.syn_error(std::move(lit).error());
        return std::nullopt;
    }
    switch (lit->kind()) {
        case syn::Lit::Kind::Str: {
            // The string is read as an expression path, so `"limits::MAX"` becomes the path it
            // spells. `"10"` is no path and falls through to the error below.
            if (auto path = parse_lit_path(cx.arena(), LitStr{lit_str_value(*lit), {}, lit->token->span}, PathKind::Expr))
                return validation_detail::path_expr(cx.arena(), path.value());
            if (strict) validation_detail::string_bound_not_a_path(cx, key, value, *lit);
            return std::nullopt;
        }
        case syn::Lit::Kind::Int:
        case syn::Lit::Kind::Float:
            // The expression is returned unchanged, so the number keeps its tokens as written.
            return value;
        default:
            break;
    }
    // Reached by the remaining literal kinds, such as `true` or a character.
    cx.error_spanned_by(value.tokens, diag::format(diag::bound_not_a_literal, {key, bound_text(value)}));
    return std::nullopt;
}

std::optional<syn::Expr> parse_lit_into_expr_path(Ctxt& cx, std::string_view attr_name,
                                                  std::string_view key, const syn::Expr& value) {
    auto path = parse_lit_into_path(cx, attr_name, key, value);
    if (!path) return std::nullopt;
    // Wrapped as an expression so that a path can share the slot with a literal pattern.
    return validation_detail::path_expr(cx.arena(), *path);
}

ValidationAttrs ValidationAttrs::read(Ctxt& cx, const NodeItems& items) {
    ValidationAttrs set;
    // The order gives the derive's own items precedence: the slots they fill are taken by the time
    // the `validate` items are read.
    for (const auto* list : {&items.mervolin, &items.validate}) {
        // An empty list has no first item to take the source from. That one source, and with it
        // the strictness, is used for the whole list.
        if (list->empty()) continue;
        validation_detail::Reader reader(set, list->front().source, cx);
        for (const MetaItem& item : *list) reader.item(item.meta);
    }
    // Has to wait for both lists, since the lower bound may come from `mervolin` and the upper one
    // from `validate`.
    check_bound_order(cx, set);
    return set;
}

}  // namespace mv::own_attrs
