// The derive's own keywords checked against the node they are on and against
// what the node's other attributes write: `inline` only on the type, no
// `read_only` on what serde never writes (nor `write_only` on what it never
// reads), one `format`, and no `extend` key that an attribute writes. Keys
// the type's own schema has (`type`, `properties`, ...) are `extend`'s to
// replace.
#include "syntax/diagnostics.hpp"
#include "attr/keywords.hpp"
#include "model/container.hpp"

namespace mv::model {

namespace own_keywords_detail {

using attr::Ctxt;

// The keys an attribute of the node writes, each with what writes it.
struct WrittenKey {
    // Compared for plain equality with the key of an `extend` item, so it has to be the exact
    // schema spelling, `readOnly` and not `read_only`.
    std::string_view key;
    std::string by;
};

// One writer may claim several keys: a lower length bound claims `minLength` and `minItems` with
// the same `by` text. The key is a view and is not copied, so callers pass string literals, which
// outlive the vector.
void add(std::vector<WrittenKey>& keys, std::string by, std::initializer_list<std::string_view> written) {
    for (std::string_view k : written) keys.push_back({k, by});
}

void at(Ctxt& cx, Span keyword, std::string message) { cx.error_at(keyword, keyword, std::move(message)); }

std::string quoted(std::string_view keyword) { return "the attribute `" + std::string(keyword) + "`"; }

// The `_from_doc` flags decide what the message blames: a title taken from a doc comment has no
// `title` attribute the user could look for.
void metadata_keys(const own_attrs::Attrs& a, std::vector<WrittenKey>& keys) {
    if (a.title) add(keys, a.title_from_doc ? "the doc comment" : quoted(attr::sym::TITLE), {"title"});
    if (a.description)
        add(keys, a.description_from_doc ? "the doc comment" : quoted(attr::sym::DESCRIPTION), {"description"});
    if (!a.examples.empty()) add(keys, "the attribute `example`/`examples`", {"examples", "example"});
    if (a.deprecated) add(keys, "`#[deprecated]`", {"deprecated"});
    if (a.read_only) add(keys, quoted(attr::sym::READ_ONLY), {"readOnly"});
    if (a.write_only) add(keys, quoted(attr::sym::WRITE_ONLY), {"writeOnly"});
    if (a.format) add(keys, quoted(attr::sym::FORMAT), {"format"});
}

void validation_keys(const own_attrs::ValidationAttrs& v, std::vector<WrittenKey>& keys) {
    namespace sym = attr::sym;
    // `equal` counts as both bounds, so `length(equal = 4)` claims four keys over this line and
    // the next. The field's type is not consulted, hence the string key and the list key are
    // claimed together.
    if (v.length_min || v.length_equal) add(keys, quoted(sym::LENGTH), {"minLength", "minItems"});
    if (v.length_max || v.length_equal) add(keys, quoted(sym::LENGTH), {"maxLength", "maxItems"});
    if (v.range_min) add(keys, quoted(sym::RANGE), {"minimum"});
    if (v.range_max) add(keys, quoted(sym::RANGE), {"maximum"});
    const own_attrs::MoreBounds& more = v.more_bounds();
    if (more.range_exclusive_min) add(keys, quoted(sym::RANGE), {"exclusiveMinimum"});
    if (more.range_exclusive_max) add(keys, quoted(sym::RANGE), {"exclusiveMaximum"});
    if (more.multiple_of) add(keys, quoted(sym::MULTIPLE_OF), {"multipleOf"});
    if (more.min_properties) add(keys, quoted(sym::MIN_PROPERTIES), {"minProperties"});
    if (more.max_properties) add(keys, quoted(sym::MAX_PROPERTIES), {"maxProperties"});
    if (v.regex) add(keys, quoted(sym::REGEX), {"pattern"});
    if (v.contains) add(keys, quoted(sym::CONTAINS), {"pattern", "required"});
    // The message needs the attribute's keyword, which for `Format::Uri` is not the schema's word
    // `uri`.
    if (v.format) add(keys, quoted(own_attrs::attr_str(*v.format)), {"format"});
}

// The inner scan stops at the first writer found, so an `extend` key is reported once and blamed
// on the writer added earliest. With `format = "uuid"` and `email` on one field, an `extend` of
// `format` is blamed on the attribute `format`, because the metadata keys go in before the
// validation keys.
void check_extensions(Ctxt& cx, const own_attrs::Attrs& a, const std::vector<WrittenKey>& keys) {
    for (const attr::Extension& ext : a.extensions)
        for (const WrittenKey& k : keys)
            if (k.key == ext.key.value) {
                cx.error_spanned_by(ext.key_tokens, diag::format(diag::extend_key_written, {k.key, k.by}));
                break;
            }
}

void not_on_type(Ctxt& cx, const own_attrs::Attrs& a) {
    if (a.inline_schema) at(cx, *a.inline_schema, diag::format(diag::inline_not_on_type));
}

// The error sits on `write_only`, whichever of the two comes first in the source.
void check_flags(Ctxt& cx, const own_attrs::Attrs& a) {
    if (a.read_only && a.write_only)
        at(cx, *a.write_only, diag::format(diag::flag_contradicts, {"write_only", "`read_only`"}));
}

void check_field(Ctxt& cx, const Field& f, bool container_has_default) {
    const own_attrs::Attrs& a = f.attrs;
    not_on_type(cx, a);
    check_flags(cx, a);
    // What serde never writes is no read-only value, and the reverse.
    if (a.read_only && f.serde_attrs.skip_serializing)
        at(cx, *a.read_only, diag::format(diag::flag_contradicts,
                                                       {"read_only", "`skip_serializing`: serde never writes it"}));
    if (a.write_only && f.serde_attrs.skip_deserializing)
        at(cx, *a.write_only, diag::format(diag::flag_contradicts,
                                                        {"write_only", "`skip_deserializing`: serde never reads it"}));
    // Both attributes would fill the one schema key `format`, so they clash even when they name
    // the same format.
    if (a.format && f.validation_attrs.format) {
        const std::string_view other = own_attrs::attr_str(*f.validation_attrs.format);
        cx.error_at(a.format->span, a.format->span, diag::format(diag::mervolin_conflict, {attr::sym::FORMAT, other}));
    }
    std::vector<WrittenKey> keys;
    metadata_keys(a, keys);
    validation_keys(f.validation_attrs, keys);
    // A skipped direction claims the matching flag key even when the field has no `read_only` or
    // `write_only` of its own.
    if (f.serde_attrs.skip_deserializing) add(keys, "the attribute `skip_deserializing`", {"readOnly"});
    if (f.serde_attrs.skip_serializing) add(keys, "the attribute `skip_serializing`", {"writeOnly"});
    // A default on the struct reaches its fields, so `default` counts as written on a field that
    // has no such attribute itself.
    if (!f.serde_attrs.default_value.is_none() || container_has_default) add(keys, "the attribute `default`", {"default"});
    check_extensions(cx, a, keys);
}

// Serves variants and the container, for which neither validation keys nor a default are
// collected.
void check_node(Ctxt& cx, const own_attrs::Attrs& a) {
    check_flags(cx, a);
    std::vector<WrittenKey> keys;
    metadata_keys(a, keys);
    check_extensions(cx, a, keys);
}

}  // namespace own_keywords_detail

void check_own_keywords(attr::Ctxt& cx, const Container& cont) {
    using namespace own_keywords_detail;
    const bool has_default = !cont.serde_attrs.default_value.is_none();
    for (const Field& f : cont.data.fields) check_field(cx, f, has_default);
    for (const Variant& v : cont.data.variants) {
        // The container's default is not passed on to the fields of a variant.
        for (const Field& f : v.fields) check_field(cx, f, false);
        not_on_type(cx, v.attrs);
        check_node(cx, v.attrs);
    }
    // `inline` is allowed on the container, so `not_on_type` is not called for it.
    check_node(cx, cont.attrs);
    if (cont.attrs.inline_schema && cont.serde_attrs.transparent)
        at(cx, *cont.attrs.inline_schema, diag::format(diag::inline_transparent));
}

}  // namespace mv::model
