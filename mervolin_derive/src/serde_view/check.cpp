// serde's checks over a fully read container: combinations of attributes that
// no single node can judge on its own.
#include "serde_view/read_internal.hpp"

namespace mv::serde_view {

namespace read_detail {

// A tuple struct is read by position, so once a field may be missing, every
// later one may be too.
void check_default_on_tuple(Ctxt& cx, const Container& cont) {
    if (!cont.attrs.default_value.is_none() || cont.data.is_enum || cont.data.style != Style::Tuple) return;
    std::optional<std::size_t> first_default;
    for (std::size_t i = 0; i < cont.data.fields.size(); ++i) {
        const Field& f = cont.data.fields[i];
        if (f.attrs.skip_deserializing) continue;
        if (f.attrs.default_value.is_none()) {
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
    if (!cont.attrs.remote || cont.generics->params.empty()) return;
    const auto& segments = cont.attrs.remote->segments;
    if (!segments.empty() && segments.back().has_arguments())
        error_at(cx, span_of(*cont.attrs.remote), "remove generic parameters from this path");
}

void check_flatten_fields(Ctxt& cx, Style style, const std::vector<Field>& fields) {
    if (style != Style::Tuple && style != Style::Newtype) return;
    for (const Field& f : fields) {
        if (!f.attrs.flatten) continue;
        error_at(cx, span_of(*f.original),
                 style == Style::Tuple ? "#[serde(flatten)] cannot be used on tuple structs"
                                       : "#[serde(flatten)] cannot be used on newtype structs");
    }
}

void check_flatten(Ctxt& cx, const Container& cont) {
    if (cont.data.is_enum) {
        for (const Variant& v : cont.data.variants) check_flatten_fields(cx, v.style, v.fields);
    } else {
        check_flatten_fields(cx, cont.data.style, cont.data.fields);
    }
}

std::string member_message(const Member& m) {
    return m.is_named() ? "`" + m.ident->text + "`" : "#" + std::to_string(m.index);
}

// A with-function writes or reads the whole variant, so it cannot honour
// skips on the variant or its fields.
void check_variant_skip_attrs(Ctxt& cx, const Container& cont) {
    if (!cont.data.is_enum) return;
    for (const Variant& v : cont.data.variants) {
        const std::string variant = "variant `" + v.ident.text + "` cannot have both ";
        std::optional<SpanRange> at_cache;
        auto at = [&] {
            if (!at_cache) at_cache = span_of(*v.original);
            return *at_cache;
        };
        if (v.attrs.serialize_with) {
            if (v.attrs.skip_serializing)
                error_at(cx, at(), variant + "#[serde(serialize_with)] and #[serde(skip_serializing)]");
            for (const Field& f : v.fields) {
                if (f.attrs.skip_serializing)
                    error_at(cx, at(),
                             variant + "#[serde(serialize_with)] and a field " + member_message(f.member) +
                                 " marked with #[serde(skip_serializing)]");
                if (f.attrs.skip_serializing_if)
                    error_at(cx, at(),
                             variant + "#[serde(serialize_with)] and a field " + member_message(f.member) +
                                 " marked with #[serde(skip_serializing_if)]");
            }
        }
        if (v.attrs.deserialize_with) {
            if (v.attrs.skip_deserializing)
                error_at(cx, at(), variant + "#[serde(deserialize_with)] and #[serde(skip_deserializing)]");
            for (const Field& f : v.fields) {
                if (f.attrs.skip_deserializing)
                    error_at(cx, at(),
                             variant + "#[serde(deserialize_with)] and a field " + member_message(f.member) +
                                 " marked with #[serde(skip_deserializing)]");
            }
        }
    }
}

void check_internal_tag_field_name_conflict(Ctxt& cx, const Container& cont) {
    if (!cont.data.is_enum || cont.attrs.tag.kind != TagRepr::Kind::Internal) return;
    const std::string& tag = cont.attrs.tag.tag;
    for (const Variant& v : cont.data.variants) {
        if (v.style != Style::Struct || v.attrs.untagged) continue;
        for (const Field& f : v.fields) {
            bool check_ser = !(f.attrs.skip_serializing || v.attrs.skip_serializing);
            bool check_de = !(f.attrs.skip_deserializing || v.attrs.skip_deserializing);
            bool conflict = check_ser && f.attrs.name.serialize == tag;
            if (!conflict && check_de) {
                for (const auto& alias : f.attrs.name.deserialize_aliases) {
                    if (alias == tag) {
                        conflict = true;
                        break;
                    }
                }
            }
            if (conflict) {
                error_at(cx, span_of(*cont.original), "variant field name `" + tag + "` conflicts with internal tag");
                return;
            }
        }
    }
}

void check_adjacent_tag_conflict(Ctxt& cx, const Container& cont) {
    const TagRepr& t = cont.attrs.tag;
    if (t.kind == TagRepr::Kind::Adjacent && t.tag == t.content)
        error_at(cx, span_of(*cont.original),
                 "enum tags `" + t.tag + "` for type and content conflict with each other");
}

// Looks through invisible groups; a qualified path counts by its last segment.
bool is_phantom_data(const syn::Type& ty) {
    const syn::Type* t = &ty;
    while (const auto* g = std::get_if<syn::TypeGroup>(&t->v)) t = g->elem.get();
    const auto* p = std::get_if<syn::TypePath>(&t->v);
    if (!p || p->path.segments.empty()) return false;
    return p->path.segments.back().ident == "PhantomData";
}

void check_transparent(Ctxt& cx, const Container& cont) {
    if (!cont.attrs.transparent) return;
    if (cont.attrs.type_from)
        error_at(cx, span_of(*cont.original), "#[serde(transparent)] is not allowed with #[serde(from = \"...\")]");
    if (cont.attrs.type_try_from)
        error_at(cx, span_of(*cont.original),
                 "#[serde(transparent)] is not allowed with #[serde(try_from = \"...\")]");
    if (cont.data.is_enum) {
        error_at(cx, span_of(*cont.original), "#[serde(transparent)] is not allowed on an enum");
        return;
    }
    if (cont.data.style == Style::Unit) {
        error_at(cx, span_of(*cont.original), "#[serde(transparent)] is not allowed on a unit struct");
        return;
    }
    bool found = false;
    for (const Field& f : cont.data.fields) {
        if (is_phantom_data(*f.ty) || f.attrs.skip_deserializing || !f.attrs.default_value.is_none()) continue;
        if (found) {
            error_at(cx, span_of(*cont.original),
                     "#[serde(transparent)] requires struct to have at most one transparent field");
            return;
        }
        found = true;
    }
    if (!found)
        error_at(cx, span_of(*cont.original),
                 "#[serde(transparent)] requires at least one field that is neither skipped nor has a default");
}

// `other` stands for every tag the other variants do not name: once, last,
// on a unit variant, and only where there is a tag.
void check_other(Ctxt& cx, const Container& cont) {
    if (!cont.data.is_enum) return;
    const auto& variants = cont.data.variants;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const Variant& v = variants[i];
        if (!v.attrs.other) continue;
        if (cont.attrs.tag.kind == TagRepr::Kind::Untagged)
            error_at(cx, span_of(*v.original), "#[serde(other)] cannot appear on untagged enum");
        else if (v.style != Style::Unit)
            error_at(cx, span_of(*v.original), "#[serde(other)] must be on a unit variant");
        else if (i + 1 < variants.size())
            error_at(cx, span_of(*v.original), "#[serde(other)] must be on the last variant");
    }
}

void check_from_and_try_from(Ctxt& cx, const Container& cont) {
    if (cont.attrs.type_from && cont.attrs.type_try_from)
        error_at(cx, span_of(*cont.original),
                 "#[serde(from = \"...\")] and #[serde(try_from = \"...\")] conflict with each other");
}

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
