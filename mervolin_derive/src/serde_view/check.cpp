// serde's checks over a fully read container: combinations of attributes that
// no single node can judge on its own.
#include "serde_view/read_internal.hpp"

namespace mv::serde_view {

namespace read_detail {

// A tuple struct is read by position, so once a field may be missing, every
// later one may be too.
void check_default_on_tuple(Ctxt& cx, const Container& cont) {
    // A container default fills whatever field is missing, so order does not matter then. A
    // newtype struct has one field and needs no check either.
    if (!cont.serde_attrs.default_value.is_none() || cont.data.is_enum || cont.data.style != Style::Tuple) return;
    std::optional<std::size_t> first_default;
    for (std::size_t i = 0; i < cont.data.fields.size(); ++i) {
        const Field& f = cont.data.fields[i];
        // Skipped fields take no position in the input. `FieldReader::finish` also gives them an
        // implied default, so without this line a skipped field would count as `first_default` and
        // later fields would be reported wrongly.
        if (f.serde_attrs.skip_deserializing) continue;
        if (f.serde_attrs.default_value.is_none()) {
            // Every later field without a default is reported, not just the first, and each
            // message names the same earliest field. With defaults on field 1 only of four
            // unskipped fields, fields 2 and 3 are both reported as following field 1.
            if (first_default)
                error_at(cx, span_of(*f.ty),
                         "field must have #[serde(default)] because previous field " + std::to_string(*first_default) +
                             " has #[serde(default)]");
            continue;
        }
        if (!first_default) first_default = i;
    }
}

void check_remote_generic(Ctxt& cx, const Container& cont) {
    // The check matters only when the container itself has generic parameters; `remote =
    // "Other<u8>"` on a container without any passes.
    if (!cont.serde_attrs.remote || cont.generics.params.empty()) return;
    // Only the last segment is looked at, so `remote = "m::Other<T>"` is reported at the path.
    // `remote = "Self"` was replaced by the bare identifier in `read_remote`.
    const auto& segments = cont.serde_attrs.remote->segments;
    if (!segments.empty() && segments.back().has_arguments())
        error_at(cx, span_of(*cont.serde_attrs.remote), "remove generic parameters from this path");
}

// Flattening merges a field's entries into the surrounding map, and a tuple or newtype has no such
// map. The style is passed in so that one function serves structs and single variants.
void check_flatten_fields(Ctxt& cx, Style style, const std::vector<Field>& fields) {
    if (style != Style::Tuple && style != Style::Newtype) return;
    for (const Field& f : fields) {
        if (!f.serde_attrs.flatten) continue;
        error_at(cx, span_of(*f.syntax),
                 style == Style::Tuple ? "#[serde(flatten)] cannot be used on tuple structs"
                                       : "#[serde(flatten)] cannot be used on newtype structs");
    }
}

void check_flatten(Ctxt& cx, const Container& cont) {
    if (cont.data.is_enum) {
        // Each variant is judged by its own style, so one enum may have a struct variant that
        // flattens next to a tuple variant that is reported for it.
        for (const Variant& v : cont.data.variants) check_flatten_fields(cx, v.style, v.fields);
    } else {
        check_flatten_fields(cx, cont.data.style, cont.data.fields);
    }
}

// Gives a named field as its name in backticks and a tuple field as its position, such as `#0`.
std::string member_message(const Member& m) {
    return m.is_named() ? "`" + m.ident->text + "`" : "#" + std::to_string(m.index);
}

// A with-function writes or reads the whole variant, so it cannot honour
// skips on the variant or its fields.
void check_variant_skip_attrs(Ctxt& cx, const Container& cont) {
    if (!cont.data.is_enum) return;
    for (const Variant& v : cont.data.variants) {
        const std::string variant = "variant `" + v.ident.text + "` cannot have both ";
        // The variant's span is computed on the first error and reused for later ones, so variants
        // without a conflict do not pay for it.
        std::optional<SpanRange> at_cache;
        auto at = [&] {
            if (!at_cache) at_cache = span_of(*v.syntax);
            return *at_cache;
        };
        if (v.serde_attrs.serialize_with) {
            if (v.serde_attrs.skip_serializing)
                error_at(cx, at(), variant + "#[serde(serialize_with)] and #[serde(skip_serializing)]");
            // Each offending field gets its own message, placed at the variant. A field marked
            // with both `skip_serializing` and `skip_serializing_if` yields two.
            for (const Field& f : v.fields) {
                if (f.serde_attrs.skip_serializing)
                    error_at(cx, at(),
                             variant + "#[serde(serialize_with)] and a field " + member_message(f.member) +
                                 " marked with #[serde(skip_serializing)]");
                if (f.serde_attrs.skip_serializing_if)
                    error_at(cx, at(),
                             variant + "#[serde(serialize_with)] and a field " + member_message(f.member) +
                                 " marked with #[serde(skip_serializing_if)]");
            }
        }
        if (v.serde_attrs.deserialize_with) {
            if (v.serde_attrs.skip_deserializing)
                error_at(cx, at(), variant + "#[serde(deserialize_with)] and #[serde(skip_deserializing)]");
            // There is no counterpart to `skip_serializing_if` when deserializing, so a single
            // test per field is enough here.
            for (const Field& f : v.fields) {
                if (f.serde_attrs.skip_deserializing)
                    error_at(cx, at(),
                             variant + "#[serde(deserialize_with)] and a field " + member_message(f.member) +
                                 " marked with #[serde(skip_deserializing)]");
            }
        }
    }
}

void check_internal_tag_field_name_conflict(Ctxt& cx, const Container& cont) {
    // With an internal tag the tag is written as one more entry beside the variant's fields, so a
    // field of the same name would clash with it. Other taggings keep the two apart.
    if (!cont.data.is_enum || cont.serde_attrs.tag.kind != TagRepr::Kind::Internal) return;
    const std::string& tag = cont.serde_attrs.tag.tag;
    for (const Variant& v : cont.data.variants) {
        // An untagged variant is written without the tag, so its fields may use the name.
        if (v.style != Style::Struct || v.serde_attrs.untagged) continue;
        for (const Field& f : v.fields) {
            // A side counts only if neither the field nor its whole variant is skipped there: a
            // field with `skip_serializing` can still clash when reading.
            bool check_ser = !(f.serde_attrs.skip_serializing || v.serde_attrs.skip_serializing);
            bool check_de = !(f.serde_attrs.skip_deserializing || v.serde_attrs.skip_deserializing);
            bool conflict = check_ser && f.serde_attrs.name.serialize == tag;
            if (!conflict && check_de) {
                // The aliases include the final deserialize name, which `apply_rules` adds, so
                // this one loop covers both. It therefore needs names to which the rename rules
                // were already applied.
                for (const auto& alias : f.serde_attrs.name.deserialize_aliases) {
                    if (alias == tag) {
                        conflict = true;
                        break;
                    }
                }
            }
            if (conflict) {
                error_at(cx, span_of(*cont.syntax), "variant field name `" + tag + "` conflicts with internal tag");
                // One message is given for the whole enum; further clashes are not looked for.
                return;
            }
        }
    }
}

void check_adjacent_tag_conflict(Ctxt& cx, const Container& cont) {
    const TagRepr& t = cont.serde_attrs.tag;
    // No test for an enum is needed: `Adjacent` requires a recorded `content`, and
    // `ContainerReader` records that on enums only.
    if (t.kind == TagRepr::Kind::Adjacent && t.tag == t.content)
        error_at(cx, span_of(*cont.syntax),
                 "enum tags `" + t.tag + "` for type and content conflict with each other");
}

void check_transparent(Ctxt& cx, const Container& cont) {
    if (!cont.serde_attrs.transparent) return;
    if (cont.serde_attrs.type_from)
        error_at(cx, span_of(*cont.syntax), "#[serde(transparent)] is not allowed with #[serde(from = \"...\")]");
    if (cont.serde_attrs.type_try_from)
        error_at(cx, span_of(*cont.syntax),
                 "#[serde(transparent)] is not allowed with #[serde(try_from = \"...\")]");
    // The two checks above go on after reporting, while this one and the next return, because an
    // enum or unit struct has no fields of its own for the count below.
    if (cont.data.is_enum) {
        error_at(cx, span_of(*cont.syntax), "#[serde(transparent)] is not allowed on an enum");
        return;
    }
    if (cont.data.style == Style::Unit) {
        error_at(cx, span_of(*cont.syntax), "#[serde(transparent)] is not allowed on a unit struct");
        return;
    }
    // Exactly one field must qualify. A second one ends the check at once, so the message about
    // finding none cannot follow it.
    bool found = false;
    for (const Field& f : cont.data.fields) {
        if (!f.may_be_transparent()) continue;
        if (found) {
            error_at(cx, span_of(*cont.syntax),
                     "#[serde(transparent)] requires struct to have at most one transparent field");
            return;
        }
        found = true;
    }
    if (!found)
        error_at(cx, span_of(*cont.syntax),
                 "#[serde(transparent)] requires at least one field that is neither skipped nor has a default");
}

// `other` stands for every tag the other variants do not name: once, last,
// on a unit variant, and only where there is a tag.
void check_other(Ctxt& cx, const Container& cont) {
    if (!cont.data.is_enum) return;
    const auto& variants = cont.data.variants;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant& v = variants[i];
        if (!v.serde_attrs.other) continue;
        // At most one of the three messages is given per variant. If two variants carry `other`,
        // the earlier one is not last and is reported for that, so no separate check for
        // duplicates is needed.
        if (cont.serde_attrs.tag.kind == TagRepr::Kind::Untagged)
            error_at(cx, span_of(*v.syntax), "#[serde(other)] cannot appear on untagged enum");
        else if (v.style != Style::Unit)
            error_at(cx, span_of(*v.syntax), "#[serde(other)] must be on a unit variant");
        else if (i + 1 < variants.size())
            error_at(cx, span_of(*v.syntax), "#[serde(other)] must be on the last variant");
    }
}

void check_from_and_try_from(Ctxt& cx, const Container& cont) {
    if (cont.serde_attrs.type_from && cont.serde_attrs.type_try_from)
        error_at(cx, span_of(*cont.syntax),
                 "#[serde(from = \"...\")] and #[serde(try_from = \"...\")] conflict with each other");
}

// Expects names, rules and implied defaults to be final, since several checks compare them. No
// check looks at another's outcome, so the order affects only the order of the messages.
void check_container(Ctxt& cx, const Container& cont) {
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

}  // namespace read_detail

}  // namespace mv::serde_view
