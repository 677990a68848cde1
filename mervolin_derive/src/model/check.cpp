// serde's checks over a fully read container: combinations of attributes that
// no single node can judge on its own.
#include "syntax/diagnostics.hpp"
#include "attr/forms.hpp"
#include "attr/keywords.hpp"
#include "model/container.hpp"

namespace mv::model {

namespace check_detail {

using attr::Ctxt;
using attr::SpanRange;
using attr::error_at;
using attr::span_of;
using serde_view::TagRepr;

// A tuple struct is read by position, so once a field may be missing, every
// later one may be too.
void check_default_on_tuple(Ctxt& cx, const Container& cont) {
    // Skips a container-level default because it can fill in whichever field is missing, so the
    // order stops mattering. `style_of` gives Newtype to a one-field tuple struct, which has no
    // later field to get wrong. Enum variants are not looked at here.
    if (!cont.serde_attrs.default_value.is_none() || cont.data.is_enum || cont.data.style != Style::Tuple) return;
    // Optional, so that "no default yet" stays distinct from a default at index 0.
    std::optional<std::size_t> first_default;
    for (std::size_t i = 0; i < cont.data.fields.size(); ++i) {
        const Field& f = cont.data.fields[i];
        // A field that is never read takes up no position in the input, so it neither starts the
        // run of defaults nor breaks it. With field 0 defaulted, field 1 skipped and field 2
        // plain, the error lands on field 2 and names index 0.
        if (f.serde_attrs.skip_deserializing) continue;
        if (f.serde_attrs.default_value.is_none()) {
            if (first_default)
                error_at(cx, span_of(*f.ty),
                         diag::format(diag::default_after_default, {std::to_string(*first_default)}));
            continue;
        }
        if (!first_default) first_default = i;
    }
}

// Rejects arguments on the remote path, as in `Remote<T>`, when the container declares generics of
// its own. Only the last path segment is examined, and a container without generic parameters may
// write arguments there.
void check_remote_generic(Ctxt& cx, const Container& cont) {
    if (!cont.serde_attrs.remote || cont.generics.params.empty()) return;
    const auto& segments = cont.serde_attrs.remote->segments;
    if (!segments.empty() && segments.back().has_arguments())
        error_at(cx, span_of(*cont.serde_attrs.remote), diag::format(diag::remote_generic));
}

// Reports each flattened field of a positional body separately. Struct bodies pass because their
// fields have names to merge, and Unit bodies have no fields.
void check_flatten_fields(Ctxt& cx, Style style, const std::vector<Field>& fields) {
    if (style != Style::Tuple && style != Style::Newtype) return;
    for (const Field& f : fields) {
        if (!f.serde_attrs.flatten) continue;
        error_at(cx, span_of(*f.syntax),
                 diag::format(style == Style::Tuple ? diag::flatten_on_tuple : diag::flatten_on_newtype));
    }
}

void check_flatten(Ctxt& cx, const Container& cont) {
    // Each variant is judged by its own style; for an enum `data.style` keeps its Unit default and
    // says nothing about the variants.
    if (cont.data.is_enum) {
        for (const Variant& v : cont.data.variants) check_flatten_fields(cx, v.style, v.fields);
    } else {
        check_flatten_fields(cx, cont.data.style, cont.data.fields);
    }
}

std::string member_message(const Member& m) {
    // Appended rather than `"`" + temporary`, on which GCC 12 at -O3 warns
    // (-Wrestrict) wrongly.
    if (!m.is_named()) return std::string("#").append(std::to_string(m.index));
    return std::string("`").append(m.ident->text).append("`");
}

// A with-function writes or reads the whole variant, so it cannot honour
// skips on the variant or its fields.
void check_variant_skip_attrs(Ctxt& cx, const Container& cont) {
    namespace sym = attr::sym;
    if (!cont.data.is_enum) return;
    for (const Variant& v : cont.data.variants) {
        // Declared inside the loop so that each variant gets its own span, worked out at the first
        // conflict and reused for later ones of the same variant.
        std::optional<SpanRange> at_cache;
        auto conflict = [&](std::string message) {
            if (!at_cache) at_cache = span_of(*v.syntax);
            error_at(cx, *at_cache, std::move(message));
        };
        auto on_variant = [&](std::string_view with, std::string_view skip) {
            conflict(diag::format(diag::variant_with_and_skip, {v.ident.text, with, skip}));
        };
        auto on_field = [&](std::string_view with, const Field& f, std::string_view skip) {
            conflict(diag::format(diag::variant_with_and_field_skip,
                                  {v.ident.text, with, member_message(f.member), skip}));
        };
        // The two directions are judged apart: `serialize_with` beside `skip_deserializing` is
        // accepted, since the function never runs for the skipped side. A field with both
        // `skip_serializing` and `skip_serializing_if` yields two messages.
        if (v.serde_attrs.serialize_with) {
            if (v.serde_attrs.skip_serializing) on_variant(sym::SERIALIZE_WITH, sym::SKIP_SERIALIZING);
            for (const Field& f : v.fields) {
                if (f.serde_attrs.skip_serializing) on_field(sym::SERIALIZE_WITH, f, sym::SKIP_SERIALIZING);
                if (f.serde_attrs.skip_serializing_if) on_field(sym::SERIALIZE_WITH, f, sym::SKIP_SERIALIZING_IF);
            }
        }
        if (v.serde_attrs.deserialize_with) {
            if (v.serde_attrs.skip_deserializing) on_variant(sym::DESERIALIZE_WITH, sym::SKIP_DESERIALIZING);
            for (const Field& f : v.fields)
                if (f.serde_attrs.skip_deserializing) on_field(sym::DESERIALIZE_WITH, f, sym::SKIP_DESERIALIZING);
        }
    }
}

void check_internal_tag_field_name_conflict(Ctxt& cx, const Container& cont) {
    // An internal tag is written as a key among the variant's own fields, so a field of the same
    // name would clash with it. Untagged variants carry no tag, and only struct variants have
    // field names to compare.
    if (!cont.data.is_enum || cont.serde_attrs.tag.kind != TagRepr::Kind::Internal) return;
    std::string_view tag = cont.serde_attrs.tag.tag;
    for (const Variant& v : cont.data.variants) {
        if (v.style != Style::Struct || v.serde_attrs.untagged) continue;
        for (const Field& f : v.fields) {
            // A skip on the field or on its whole variant removes the name from that direction, so
            // the name cannot clash there.
            bool check_ser = !(f.serde_attrs.skip_serializing || v.serde_attrs.skip_serializing);
            bool check_de = !(f.serde_attrs.skip_deserializing || v.serde_attrs.skip_deserializing);
            bool conflict = check_ser && f.serde_attrs.name.serialize == tag;
            if (!conflict && check_de) {
                // The aliases include the deserialize name itself, so this loop covers both. With
                // tag "type", a field that is only read and has alias "type" conflicts, while one
                // renamed to "type" only for writing does not.
                for (const auto& alias : f.serde_attrs.name.deserialize_aliases) {
                    if (alias == tag) {
                        conflict = true;
                        break;
                    }
                }
            }
            if (conflict) {
                error_at(cx, span_of(*cont.syntax), diag::format(diag::field_conflicts_with_tag, {tag}));
                // The message names only the tag and points at the container, so further clashes
                // would just repeat it.
                return;
            }
        }
    }
}

void check_adjacent_tag_conflict(Ctxt& cx, const Container& cont) {
    const TagRepr& t = cont.serde_attrs.tag;
    // Tag and content are two keys of one object, so equal names would leave no way to tell them
    // apart.
    if (t.kind == TagRepr::Kind::Adjacent && t.tag == t.content)
        error_at(cx, span_of(*cont.syntax), diag::format(diag::tag_conflicts_with_content, {t.tag}));
}

void check_transparent(Ctxt& cx, const Container& cont) {
    if (!cont.serde_attrs.transparent) return;
    auto error = [&](diag::Diagnostic d) { error_at(cx, span_of(*cont.syntax), diag::format(d)); };
    // These two do not return, so a conversion error can be reported together with one about the
    // shape below. Enum and unit do return, as counting candidate fields means nothing for them.
    if (cont.serde_attrs.type_from) error(diag::transparent_with_from);
    if (cont.serde_attrs.type_try_from) error(diag::transparent_with_try_from);
    if (cont.data.is_enum) return error(diag::transparent_on_enum);
    if (cont.data.style == Style::Unit) return error(diag::transparent_on_unit);
    bool found = false;
    for (const Field& f : cont.data.fields) {
        // Exactly one candidate must remain. A value field beside a `PhantomData` marker passes,
        // two plain fields give `transparent_many_fields`, and a struct whose fields all have
        // defaults gives `transparent_no_field`.
        if (!f.may_be_transparent()) continue;
        if (found) return error(diag::transparent_many_fields);
        found = true;
    }
    if (!found) error(diag::transparent_no_field);
}

// `other` stands for every tag the other variants do not name: once, last,
// on a unit variant, and only where there is a tag.
void check_other(Ctxt& cx, const Container& cont) {
    if (!cont.data.is_enum) return;
    const auto& variants = cont.data.variants;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant& v = variants[i];
        if (!v.serde_attrs.other) continue;
        // The chain gives each variant at most one message. Of three variants, `other` at index 1
        // fails because 2 < 3, and at index 2 it passes. Two `other` variants need no check of
        // their own, since the earlier one cannot be last.
        if (cont.serde_attrs.tag.kind == TagRepr::Kind::Untagged)
            error_at(cx, span_of(*v.syntax), diag::format(diag::other_on_untagged));
        else if (v.style != Style::Unit)
            error_at(cx, span_of(*v.syntax), diag::format(diag::other_not_unit));
        else if (i + 1 < variants.size())
            error_at(cx, span_of(*v.syntax), diag::format(diag::other_not_last));
    }
}

void check_from_and_try_from(Ctxt& cx, const Container& cont) {
    // Both name the type to read through, and `converted_as` would silently prefer `from`.
    if (cont.serde_attrs.type_from && cont.serde_attrs.type_try_from)
        error_at(cx, span_of(*cont.syntax), diag::format(diag::from_and_try_from));
}

}  // namespace check_detail

// Each check only records into `cx` and none stops the next, so the call order is the order of the
// messages. This runs before the derive's own attribute sets are read, so checks here must rely on
// the serde settings and the syntax alone.
void check_container(attr::Ctxt& cx, const Container& cont) {
    using namespace check_detail;
    check_default_on_tuple(cx, cont);
    check_remote_generic(cx, cont);
    check_flatten(cx, cont);
    check_other(cx, cont);
    check_variant_skip_attrs(cx, cont);
    check_internal_tag_field_name_conflict(cx, cont);
    check_adjacent_tag_conflict(cx, cont);
    check_transparent(cx, cont);
    check_from_and_try_from(cx, cont);
}

}  // namespace mv::model
