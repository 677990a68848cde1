// serde's reader: every node's serde settings, read the way serde's derive
// reads them, rename rules applied. Readers record and go on; only an unknown
// keyword or a syntax error ends the reading of the rest of that attribute.
#include <cstdint>
#include <utility>
#include <vector>

#include "attr/forms.hpp"
#include "attr/keywords.hpp"
#include "attr/suggest.hpp"
#include "serde_view/read.hpp"
#include "syntax/literal.hpp"
#include "syntax/parse.hpp"

namespace mv::serde_view {

namespace read_detail {

using namespace attr;

// `skip`, `skip_serializing` and `skip_deserializing` of a variant or field:
// `skip` sets both flags, each of which may be given once.
struct SkipFlags {
    // `skip` sets the same two flags as the one-sided keywords, so `skip` next to
    // `skip_serializing` sets the serializing flag a second time.
    Flag serializing{sym::SKIP_SERIALIZING}, deserializing{sym::SKIP_DESERIALIZING};

    // Whether `kw` is one of the three; then `*ok` says whether reading goes on.
    bool read(Ctxt& cx, std::string_view kw, const Item& it, bool* ok);
};

// Appends `::name` to a copy of `path`. The separator tokens and the name are kept in the arena,
// because the path goes on referring to them after this function returns.
syn::Path with_segment(Arena& arena, syn::Path path, std::string_view name, Span span) {
    TokenStream sep;
    append_operator(sep, "::", span);
    path.segments = path.segments.appended(arena, syn::PathSegment{syn::Ident{arena.text(name), span}, {}},
                                           arena.keep(std::move(sep)));
    return path;
}


bool SkipFlags::read(Ctxt& cx, std::string_view kw, const Item& it, bool* ok) {
    bool both = kw == sym::SKIP;
    // For any other keyword `*ok` is left untouched, so the caller must look at the return value
    // first.
    if (!both && kw != sym::SKIP_SERIALIZING && kw != sym::SKIP_DESERIALIZING) return false;
    if (both || kw == sym::SKIP_SERIALIZING) serializing.set(cx, it);
    if (both || kw == sym::SKIP_DESERIALIZING) deserializing.set(cx, it);
    *ok = flag_form(cx, it.meta);
    return true;
}


// Shared by `rename`, `rename_all` and `rename_all_fields`: splits the value into a serialize and
// a deserialize list. An empty result means the form was wrong, and callers then stop reading the
// attribute.
std::optional<SerDe<LitStr>> read_renames(Ctxt& cx, std::string_view kw, const Item& it) {
    return read_ser_de<LitStr>(cx, kw, it, [&](std::string_view key, const syn::Expr& value) {
        return get_lit_str(cx, kw, key, value);
    });
}

// `rename_all`, on containers and variants alike. Returns whether reading
// goes on.
bool read_rename_all(Ctxt& cx, const Item& it, Setting<RenameRule>& ser_rule, Setting<RenameRule>& de_rule) {
    auto renames = read_renames(cx, sym::RENAME_ALL, it);
    if (!renames) return false;
    // An unknown rule name is reported at its literal but leaves the rule unset and reading goes
    // on, so one misspelled rule does not hide the settings after it.
    if (auto ser = at_most_one(cx, sym::RENAME_ALL, renames->ser)) {
        if (auto rule = rename_rule_from_str(ser->value.value))
            ser_rule.set(cx, it, *rule);
        else
            cx.error_at(ser->value.span, ser->value.span, unknown_rename_rule_message(ser->value.value));
    }
    if (auto de = at_most_one(cx, sym::RENAME_ALL, renames->de)) {
        if (auto rule = rename_rule_from_str(de->value.value))
            de_rule.set(cx, it, *rule);
        else if (!renames->one_value)  // the one value was reported for the serialize side
            cx.error_at(de->value.span, de->value.span, unknown_rename_rule_message(de->value.value));
    }
    return true;
}


// The names of a variant or field: the serialize side once, every
// deserialize value accepted, the first one the name.
struct NameSettings {
    Setting<std::string_view> ser{sym::RENAME};
    Setting<std::string_view> de{sym::RENAME};
    Run<std::string_view> aliases;

    bool read(Ctxt& cx, const Item& it) {
        auto renames = read_renames(cx, sym::RENAME, it);
        if (!renames) return false;
        // The two sides differ on purpose: `rename(serialize = "a", deserialize = "b", deserialize
        // = "c")` gives the serialize name `a`, the deserialize name `b` and the aliases `b` and
        // `c`, while a second serialize value goes through `at_most_one`.
        if (auto ser = at_most_one(cx, sym::RENAME, renames->ser))
            this->ser.set(cx, it, cx.arena().text(ser->value.value));
        for (auto& v : renames->de) {
            // The literals belong to the local `renames`, so the text is placed in the arena,
            // where the views kept in `de` and `aliases` stay valid.
            std::string_view name = cx.arena().text(v.value.value);
            de.set_if_none(name);
            add_alias(cx.arena(), aliases, name);
        }
        return true;
    }

    // `alias = "name"`: one more name serde reads.
    bool read_alias(Ctxt& cx, const Item& it) {
        // Only the alias list changes here. `de` stays unset, so a field with an alias alone still
        // has its own name rewritten by the rename rules.
        const auto* nv = value_form(cx, it);
        if (!nv) return false;
        if (auto s = get_lit_str(cx, sym::ALIAS, sym::ALIAS, nv->value))
            add_alias(cx.arena(), aliases, cx.arena().text(s->value));
        return true;
    }

    // Drops duplicates and keeps the order of first appearance. This lets `apply_rules` add the
    // final name without knowing whether a `rename` has put it there already.
    static void add_alias(Arena& arena, Run<std::string_view>& aliases, std::string_view name) {
        for (std::string_view a : aliases)
            if (a == name) return;
        aliases.push_back(arena, name);
    }
};

// `source` is the node's identifier (or a tuple field's index), a view that
// lives as long as the arena.
Name make_name(std::string_view source, const Setting<std::string_view>& ser, const Setting<std::string_view>& de,
               Run<std::string_view> aliases) {
    Name n;
    // The flags record that a name was given, not that it differs: `rename = "user_id"` on
    // `user_id` counts as renamed, and `rename_all` will then leave it alone.
    n.serialize_renamed = ser.value.has_value();
    n.deserialize_renamed = de.value.has_value();
    n.serialize = ser.value.value_or(source);
    n.deserialize = de.value.value_or(source);
    n.deserialize_aliases = aliases;
    return n;
}

void unknown_attribute(Ctxt& cx, const char* node, const syn::Meta& m) {
    error_at(cx, path_range(m.path()),
             diag::format(diag::unknown_serde_attribute, {node, syn::path_to_string(m.path())}));
}

// A `serde` keyword serde does not know, but close to one it does, is reported with the
// one meant (among those of the node's kind); others this derive leaves to serde's own
// derive, which knows its keywords.
void report_misspelled(Ctxt& cx, const attr::NodeItems& node, const char* kind, std::uint8_t node_kind) {
    // Only keywords that serde accepts on this kind of node are candidates, so a field is not
    // offered a keyword that fits containers alone.
    List<std::string_view> candidates;
    for (const attr::Keyword& row : attr::KEYWORDS)
        if (row.in_serde == Reader::Serde && (row.nodes & node_kind)) candidates.push_back(row.name);
    // Goes over all the node's serde items rather than `serde_settings`, the list that
    // `for_each_setting` reads.
    for (const attr::MetaItem& m : node.serde) {
        std::string_view key = attr::keyword_of(m.meta);
        // Skips items without a usable keyword and those the serde reader handles itself; the
        // latter reach `item` of the node's reader, which reports what does not belong there.
        if (key.empty() || attr::reader_of(key, Source::Serde) == Reader::Serde) continue;
        std::string help = attr::did_you_mean(key, {{candidates.data(), candidates.size()}, sym::SERDE_IGNORED_KEYWORDS});
        // An empty `help` means that nothing known is close enough, and the keyword then passes
        // without a message.
        if (!help.empty())
            error_at(cx, path_range(m.meta.path()), diag::format(diag::unknown_serde_attribute, {kind, key}) + help);
    }
}

// Runs `each` over a node's serde settings, in order, until it returns false
// for an item: then the rest of that item's attribute is not read. Returns
// the keywords read.
template <typename F>
KeywordSet for_each_setting(const attr::NodeItems& node, F&& each) {
    KeywordSet given;
    // Remembering one attribute is enough because the items come in order, those of one attribute
    // together. In `#[serde(x, bad, y)] #[serde(z)]`, a failure at `bad` skips `y`, and `z` is
    // read again. While it is empty it equals no index.
    std::optional<std::size_t> ended;  // the attribute whose reading ended
    for (attr::ItemRef ref : node.serde_settings) {
        const attr::MetaItem& m = node[ref];
        if (ended == m.attr_index) continue;
        // The keyword is added before it is read, so `given` also holds those whose reading
        // failed, but not those skipped after a failure.
        given.add(keyword_of(m.meta));
        if (!each(item_of(m))) ended = m.attr_index;
    }
    return given;
}

// ---- Container ---------------------------------------------------------------

enum class Body { Enum, NamedStruct, TupleStruct, UnitStruct, Union };

// The result decides which container attributes are accepted. Fields that are neither named nor
// unnamed make a unit struct, and whatever is neither enum nor struct counts as a union, which
// `read_settings` refuses.
Body body_of(const syn::DeriveInput& input) {
    if (syn::holds_alternative<syn::DataEnum>(input.data)) return Body::Enum;
    if (const auto* s = syn::get_if<syn::DataStruct>(&input.data)) {
        if (s->fields.is_named()) return Body::NamedStruct;
        if (s->fields.is_unnamed()) return Body::TupleStruct;
        return Body::UnitStruct;
    }
    return Body::Union;
}

// `item` runs once per setting and only gathers values and reports misuse; `finish` then combines
// them, because tagging depends on several attributes that may come in any order. The object holds
// references to the context and the input, so both must outlive it.
struct ContainerReader {
    Ctxt& cx;
    const syn::DeriveInput& input;
    Body body;

    Setting<std::string_view> ser_name{sym::RENAME}, de_name{sym::RENAME};
    Setting<RenameRule> ser_rule{sym::RENAME_ALL}, de_rule{sym::RENAME_ALL};
    Flag deny_unknown_fields{sym::DENY_UNKNOWN_FIELDS};
    Flag transparent{sym::TRANSPARENT};
    Flag untagged{sym::UNTAGGED};
    Setting<std::string_view> tag{sym::TAG}, content{sym::CONTENT};
    Setting<Default> default_value{sym::DEFAULT};
    Setting<syn::Path> remote{sym::REMOTE};
    Setting<Predicates> ser_bound{sym::BOUND}, de_bound{sym::BOUND};
    Setting<RenameRule> ser_fields_rule{sym::RENAME_ALL_FIELDS}, de_fields_rule{sym::RENAME_ALL_FIELDS};
    Setting<syn::Type> type_from{sym::FROM}, type_try_from{sym::TRY_FROM}, type_into{sym::INTO};

    // Returns whether the rest of the same attribute should be read. A keyword in the wrong place
    // is reported and reading goes on; an unknown keyword or a malformed value ends it.
    bool item(const Item& it) {
        const syn::Meta& m = it.meta;
        const std::string_view kw = attr::keyword_of(m);
        SpanRange at = item_range(m);
        // #[serde(rename_all_fields = "camelCase")], or split by side
        if (kw == sym::RENAME_ALL_FIELDS) {
            // On a struct or union the value is not looked at, so this misuse gives a single
            // message even if the rule name is wrong too.
            if (body != Body::Enum) {
                error_at(cx, at, diag::format(diag::rename_all_fields_not_enum));
                return true;
            }
            return read_rename_all(cx, it, ser_fields_rule, de_fields_rule);
        }
        // #[serde(from = "Type")], #[serde(try_from = "Type")], #[serde(into = "Type")]
        if (kw == sym::FROM) return read_type(it, sym::FROM, type_from);
        if (kw == sym::TRY_FROM) return read_type(it, sym::TRY_FROM, type_try_from);
        if (kw == sym::INTO) return read_type(it, sym::INTO, type_into);
        // #[serde(rename = "name")], #[serde(rename(serialize = "a", deserialize = "b"))]
        if (kw == sym::RENAME) {
            auto renames = read_renames(cx, sym::RENAME, it);
            if (!renames) return false;
            if (auto v = at_most_one(cx, sym::RENAME, renames->ser)) ser_name.set(cx, it, cx.arena().text(v->value.value));
            // Unlike a variant or field, a container takes at most one deserialize name, so both
            // sides go through `at_most_one` and no further aliases are gathered.
            if (auto v = at_most_one(cx, sym::RENAME, renames->de)) de_name.set(cx, it, cx.arena().text(v->value.value));
            return true;
        }
        // #[serde(rename_all = "camelCase")], or split by side
        if (kw == sym::RENAME_ALL) return read_rename_all(cx, it, ser_rule, de_rule);
        // #[serde(deny_unknown_fields)]
        if (kw == sym::DENY_UNKNOWN_FIELDS) return read_flag(cx, it, deny_unknown_fields);
        // #[serde(transparent)]
        if (kw == sym::TRANSPARENT) return read_flag(cx, it, transparent);
        // #[serde(untagged)]
        if (kw == sym::UNTAGGED) {
            // `flag_form` is checked whatever the body is, so `untagged = "x"` on a struct is
            // examined both for its place and for its form.
            if (body == Body::Enum)
                untagged.set(cx, it);
            else
                error_at(cx, at, diag::format(diag::untagged_not_enum));
            return flag_form(cx, m);
        }
        // #[serde(tag = "type")]
        if (kw == sym::TAG)
            return read_tag_name(it, sym::TAG, tag, body == Body::Enum || body == Body::NamedStruct,
                                 diag::tag_not_enum_or_struct);
        // #[serde(content = "value")]
        if (kw == sym::CONTENT) return read_tag_name(it, sym::CONTENT, content, body == Body::Enum, diag::content_not_enum);
        // #[serde(default)], #[serde(default = "path")]
        if (kw == sym::DEFAULT) return read_default(it);
        // #[serde(remote = "Type")]
        if (kw == sym::REMOTE) return read_remote(it);
        // #[serde(bound = "T: Trait")], or split by side
        if (kw == sym::BOUND) return read_bound(cx, it, ser_bound, de_bound);
        // Returning false after the report makes `for_each_setting` skip what follows in this
        // attribute.
        unknown_attribute(cx, "container", m);
        return false;
    }

    // `tag` or `content`, taken where the body has one (`fits`), else `misfit`
    // is reported; returns whether reading goes on.
    bool read_tag_name(const Item& it, std::string_view kw, Setting<std::string_view>& setting, bool fits,
                       diag::Diagnostic misfit) {
        // The literal is read before `fits` is considered, so a value that is no string is
        // reported as that and not as a misfit. A misplaced tag is not recorded and so cannot
        // influence `decide_tag`.
        const auto* nv = value_form(cx, it);
        if (!nv) return false;
        if (auto s = get_lit_str(cx, kw, kw, nv->value)) {
            if (fits)
                setting.set(cx, it, cx.arena().text(s->value));
            else
                error_at(cx, item_range(it.meta), diag::format(misfit));
        }
        return true;
    }

    bool read_default(const Item& it) {
        const syn::Meta& m = it.meta;
        SpanRange at = item_range(m);
        // A union is neither an enum nor a struct here and gets the same messages as an enum.
        bool is_struct = body == Body::NamedStruct || body == Body::TupleStruct || body == Body::UnitStruct;
        if (const auto* nv = m.name_value()) {
            auto s = get_lit_str(cx, sym::DEFAULT, sym::DEFAULT, nv->value);
            if (!s) return true;
            // The path is parsed before the body is judged, so a malformed path is reported as
            // such even on an enum, where a well-formed one would be refused too.
            auto path = parse_lit_into_path(cx, *s, PathKind::Expr);
            if (!path) return true;
            // The default is recorded only for structs with fields; in the other cases it stays
            // unset, and `read_settings` then treats the container as having none.
            if (!is_struct)
                error_at(cx, at, diag::format(diag::default_path_not_struct));
            else if (body == Body::UnitStruct)
                error_at(cx, at, diag::format(diag::default_path_unit_struct));
            else
                default_value.set(cx, it, Default{Default::Kind::Path, std::move(*path)});
            return true;
        }
        if (!is_struct)
            error_at(cx, at, diag::format(diag::default_not_struct));
        else if (body == Body::UnitStruct)
            error_at(cx, span_of(input), diag::format(diag::default_unit_struct));
        else
            default_value.set(cx, it, Default{Default::Kind::Default, std::nullopt});
        // The form is checked last, so a `default` followed by a parenthesized list is recorded
        // first and then goes to `flag_form`, whose answer decides whether reading goes on.
        return flag_form(cx, m);
    }

    bool read_remote(const Item& it) {
        bool ok = true;
        auto v = path_value(cx, it, sym::REMOTE, PathKind::Type, &ok);
        // `path_value` has reported what was wrong and set `ok` to whether the rest of the
        // attribute can still be read.
        if (!v) return ok;
        // `Self` is replaced by the container's own identifier, as a path of one segment without
        // generic arguments. Later users of `remote` thus see a real type name.
        if (syn::path_is_ident(v->path, "Self")) {
            syn::Path own;
            own.segments = own.segments.appended(cx.arena(), syn::PathSegment{input.ident, {}}, {});
            remote.set(cx, it, std::move(own));
        } else {
            remote.set(cx, it, std::move(v->path));
        }
        return true;
    }

    // `kw = "Type"`; returns whether reading goes on.
    bool read_type(const Item& it, std::string_view kw, Setting<syn::Type>& setting) {
        const auto* nv = value_form(cx, it);
        if (!nv) return false;
        auto s = get_lit_str(cx, kw, kw, nv->value);
        if (!s) return true;
        // A type that does not parse is reported at the literal and left unset. Reading goes on
        // because the item itself had the right form.
        if (auto ty = attr::parse_lit_type(cx.arena(), *s))
            setting.set(cx, it, std::move(*ty));
        else
            cx.error_at(s->span, s->span, diag::format(diag::failed_to_parse_type, {kw, debug_string(s->value)}));
        return true;
    }

    // Turns the three independent settings into one representation. Combinations that make no
    // sense are reported and leave `External`, so that the later checks on tags do not add errors
    // of their own.
    TagRepr decide_tag() {
        TagRepr r;
        const bool u = untagged.on(), t = tag.value.has_value(), c = content.value.has_value();
        if (!u && !t && !c) return r;
        // `content` names the entry beside the tag, so it means nothing without one; the message
        // points at the `content` item.
        if (!u && !t && c) {
            error_at(cx, content.at, diag::format(diag::content_without_tag));
            return r;
        }
        if (!u && t && !c) {
            if (const auto* e = syn::get_if<syn::DataEnum>(&input.data)) {
                for (const auto& v : e->variants) {
                    // An internal tag needs a map to sit in, which a tuple variant does not
                    // provide. `A(T)` is accepted, as its one value may be a map, while `A(T, U)`
                    // and the empty `A()` are reported. Only the first such variant is named, and
                    // the result is still `Internal`.
                    if (v.fields.is_unnamed() && v.fields.list().size() != 1) {
                        error_at(cx, span_of(v), diag::format(diag::tag_on_tuple_variant));
                        break;
                    }
                }
            }
            // Reached for structs with named fields as well, since `tag` is accepted there; the
            // loop above concerns enums only.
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
        // From here on `untagged` is set together with a tag, a content or both. The same message
        // is given at every attribute involved, so that each place to change is marked.
        if (!t) {
            std::string msg = diag::format(diag::untagged_with_content);
            error_at(cx, untagged.at(), msg);
            error_at(cx, content.at, msg);
        } else if (!c) {
            std::string msg = diag::format(diag::untagged_with_tag);
            error_at(cx, untagged.at(), msg);
            error_at(cx, tag.at, msg);
        } else {
            std::string msg = diag::format(diag::untagged_with_tag_and_content);
            error_at(cx, untagged.at(), msg);
            error_at(cx, tag.at, msg);
            error_at(cx, content.at, msg);
        }
        return r;
    }

    // Moves the values out of the settings, so it must be called once, after the last `item`.
    ContainerAttrs finish() {
        ContainerAttrs a;
        // `unraw` drops the raw prefix, so a type written `r#type` is named `type`.
        std::string_view source = input.ident.unraw();
        Run<std::string_view> aliases;
        // A container's name is not rewritten by `rename_all`, so its final deserialize name is
        // known here and can be added to the aliases at once. Variants and fields get theirs
        // later, in `apply_rules`.
        aliases.push_back(cx.arena(), de_name.value.value_or(source));
        a.name = make_name(source, ser_name, de_name, aliases);
        a.rename_all.serialize = ser_rule.value.value_or(RenameRule::None);
        a.rename_all.deserialize = de_rule.value.value_or(RenameRule::None);
        a.deny_unknown_fields = deny_unknown_fields.on();
        if (default_value.value) a.default_value = std::move(*default_value.value);
        a.transparent = transparent.on();
        a.remote = std::move(remote.value);
        // The tag is decided even if other settings failed, since all readers leave unset what
        // they could not read.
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
    bool ok = true;
    auto v = path_value(cx, it, sym::WITH, PathKind::Expr, &ok);
    if (!v) return ok;
    // Writes into the same settings as `serialize_with` and `deserialize_with`, so giving `with`
    // next to either of them sets that one twice. With `with = "m::n"` the two paths are
    // `m::n::serialize` and `m::n::deserialize`.
    serialize_with.set(cx, it, with_segment(cx.arena(), v->path, sym::SERIALIZE, v->lit.span));
    deserialize_with.set(cx, it, with_segment(cx.arena(), v->path, sym::DESERIALIZE, v->lit.span));
    return true;
}

// The setting is written only when the path could be read; otherwise it keeps its earlier state
// and `ok` tells whether to go on.
bool read_path_value(Ctxt& cx, const Item& it, std::string_view kw, Setting<syn::Path>& setting) {
    bool ok = true;
    if (auto v = path_value(cx, it, kw, PathKind::Expr, &ok)) setting.set(cx, it, std::move(v->path));
    return ok;
}

// The settings variants and fields share: names, skips, bounds and
// with-functions.
struct MemberSettings {
    NameSettings names;
    SkipFlags skip;
    Setting<syn::Path> serialize_with{sym::SERIALIZE_WITH}, deserialize_with{sym::DESERIALIZE_WITH};
    Setting<Predicates> ser_bound{sym::BOUND}, de_bound{sym::BOUND};

    // Whether `kw` is one of them; then `*ok` says whether reading goes on.
    bool read(Ctxt& cx, std::string_view kw, const Item& it, bool* ok) {
        // #[serde(rename = "name")], #[serde(rename(serialize = "a", deserialize = "b"))]
        if (kw == sym::RENAME)
            *ok = names.read(cx, it);
        // #[serde(alias = "name")]
        else if (kw == sym::ALIAS)
            *ok = names.read_alias(cx, it);
        // #[serde(skip)], #[serde(skip_serializing)], #[serde(skip_deserializing)]
        else if (skip.read(cx, kw, it, ok))
            ;
        // #[serde(bound = "T: Trait")], or split by side
        else if (kw == sym::BOUND)
            *ok = read_bound(cx, it, ser_bound, de_bound);
        // #[serde(with = "module")]
        else if (kw == sym::WITH)
            *ok = read_with(cx, it, serialize_with, deserialize_with);
        // #[serde(serialize_with = "path")]
        else if (kw == sym::SERIALIZE_WITH)
            *ok = read_path_value(cx, it, sym::SERIALIZE_WITH, serialize_with);
        else if (kw == sym::DESERIALIZE_WITH)
            *ok = read_path_value(cx, it, sym::DESERIALIZE_WITH, deserialize_with);
        else
            return false;
        return true;
    }

    // Fills the shared base part of a variant's or field's attributes, with names still as written
    // or given by hand. The rename rules follow in `apply_rules`, once the rules of the enclosing
    // node are known.
    void finish(MemberAttrs& a, std::string_view source) {
        a.name = make_name(source, names.ser, names.de, names.aliases);
        a.skip_serializing = skip.serializing.on();
        a.skip_deserializing = skip.deserializing.on();
        a.serialize_with = std::move(serialize_with.value);
        a.deserialize_with = std::move(deserialize_with.value);
        a.ser_bound = std::move(ser_bound.value);
        a.de_bound = std::move(de_bound.value);
    }
};

// One reader serves one variant: `item` gathers, and `finish` hands over the result. The variant's
// `rename_all` concerns its fields, not its own name, which follows the rule of the enum.
struct VariantReader {
    explicit VariantReader(Ctxt& c) : cx(c) {}

    Ctxt& cx;
    MemberSettings common;
    Setting<RenameRule> ser_rule{sym::RENAME_ALL}, de_rule{sym::RENAME_ALL};
    Flag untagged{sym::UNTAGGED};
    Flag other{sym::OTHER};

    bool item(const Item& it) {
        const std::string_view kw = attr::keyword_of(it.meta);
        // `common` is asked first and claims the keywords that fields share. Only if it declines
        // are the variant's own keywords tried, and `ok` then has no meaning.
        if (bool ok = true; common.read(cx, kw, it, &ok)) return ok;
        // #[serde(rename_all = "camelCase")], or split by side
        if (kw == sym::RENAME_ALL) return read_rename_all(cx, it, ser_rule, de_rule);
        // #[serde(untagged)]
        if (kw == sym::UNTAGGED) return read_flag(cx, it, untagged);
        // #[serde(other)]
        if (kw == sym::OTHER) return read_flag(cx, it, other);
        unknown_attribute(cx, "variant", it.meta);
        return false;
    }

    VariantAttrs finish(const syn::Ident& ident) {
        VariantAttrs a;
        common.finish(a, ident.unraw());
        a.rename_all.serialize = ser_rule.value.value_or(RenameRule::None);
        a.rename_all.deserialize = de_rule.value.value_or(RenameRule::None);
        a.untagged = untagged.on();
        a.other = other.on();
        return a;
    }
};

// Works like `VariantReader`, with the settings that only fields have. `finish` also needs to know
// about the container's default, which affects skipped fields.
struct FieldReader {
    explicit FieldReader(Ctxt& c) : cx(c) {}

    Ctxt& cx;
    MemberSettings common;
    Setting<syn::Path> skip_serializing_if{sym::SKIP_SERIALIZING_IF};
    Setting<Default> default_value{sym::DEFAULT};
    Flag flatten{sym::FLATTEN};

    bool item(const Item& it) {
        const syn::Meta& m = it.meta;
        const std::string_view kw = attr::keyword_of(m);
        if (bool ok = true; common.read(cx, kw, it, &ok)) return ok;
        // #[serde(default)], #[serde(default = "path")]
        if (kw == sym::DEFAULT) {
            if (const auto* nv = m.name_value()) {
                auto s = get_lit_str(cx, sym::DEFAULT, sym::DEFAULT, nv->value);
                // A value that is no string, or no path, leaves the default unset, and the rest of
                // the attribute is still read.
                if (!s) return true;
                if (auto path = parse_lit_into_path(cx, *s, PathKind::Expr))
                    default_value.set(cx, it, Default{Default::Kind::Path, std::move(*path)});
                return true;
            }
            // Recorded before the form is checked, so a `default` in the wrong form still counts
            // as given in later checks such as `check_default_on_tuple`.
            default_value.set(cx, it, Default{Default::Kind::Default, std::nullopt});
            return flag_form(cx, m);
        }
        // #[serde(skip_serializing_if = "path")]
        if (kw == sym::SKIP_SERIALIZING_IF)
            return read_path_value(cx, it, sym::SKIP_SERIALIZING_IF, skip_serializing_if);
        // #[serde(flatten)]
        if (kw == sym::FLATTEN) return read_flag(cx, it, flatten);
        unknown_attribute(cx, "field", m);
        return false;
    }

    FieldAttrs finish(std::string_view source, bool container_has_default) {
        FieldAttrs a;
        common.finish(a, source);
        a.skip_serializing_if = std::move(skip_serializing_if.value);
        // An explicit default has to be in place before the test below, which adds the implied one
        // only if there is none. Thus `skip_deserializing` with `default = "f"` keeps `f`, and
        // `skip` alone gets `Default::default()`.
        if (default_value.value) a.default_value = std::move(*default_value.value);
        // A field serde never reads is built from its type's default, unless
        // the container or the field says otherwise.
        if (!container_has_default && a.skip_deserializing && a.default_value.is_none())
            a.default_value.kind = Default::Kind::Default;
        a.flatten = flatten.on();
        return a;
    }
};

// Expects `items` to run parallel to the fields: entry `i` holds the attributes of field `i`. The
// names returned are not yet rewritten by rename rules.
std::vector<FieldAttrs> read_fields(Ctxt& cx, const syn::Fields& fields, const std::vector<attr::NodeItems>& items,
                                   bool container_has_default) {
    const auto& list = fields.list();
    std::vector<FieldAttrs> out;
    out.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const syn::Field& f = list[i];
        // A fresh reader for each field keeps settings from leaking into the next one and makes
        // duplicates count per field.
        FieldReader r{cx};
        report_misspelled(cx, items[i], "field", attr::node_kinds::F);
        KeywordSet given = for_each_setting(items[i], [&](const Item& it) { return r.item(it); });
        // A tuple field is named by its position, `0`, `1` and so on. The temporary string is
        // placed in the arena because the field's `Name` keeps only a view.
        std::string_view source = f.ident ? f.ident->unraw() : cx.arena().text(std::to_string(i));
        out.push_back(r.finish(source, container_has_default));
        // Set after `finish`, which builds new attributes and does not fill in `given`.
        out.back().given = given;
    }
    return out;
}

// A name not renamed by hand, with `rule` applied; the final deserialize
// name joins the aliases.
using ApplyRule = std::string (*)(RenameRule, std::string_view);
// Must run once for each name, after reading: a second run would rewrite the rewritten name. The
// two sides are independent, so a name given by hand for serializing still has its deserialize
// form changed by the rule.
void apply_rules(Arena& arena, Name& n, const RenameRules& rules, ApplyRule apply) {
    auto applied = [&](RenameRule rule, std::string_view name) {
        // Without a rule the old view is returned as it is, which spares a copy in the arena.
        return rule == RenameRule::None ? name : arena.text(apply(rule, name));
    };
    if (!n.serialize_renamed) n.serialize = applied(rules.serialize, n.serialize);
    if (!n.deserialize_renamed) n.deserialize = applied(rules.deserialize, n.deserialize);
    // Runs after the rename, so the list holds the final name and not the identifier. The field
    // `very_tasty` with `alias = "vt"` under camelCase ends with `vt` and `veryTasty`. For a name
    // given by hand, `add_alias` finds it there already.
    NameSettings::add_alias(arena, n.deserialize_aliases, n.deserialize);
}

void apply_field_rules(Arena& arena, std::vector<FieldAttrs>& fields, const RenameRules& rules) {
    // Tuple fields pass through too, but their names are digits, which none of the rules changes.
    for (auto& f : fields) apply_rules(arena, f.name, rules, apply_to_field);
}

// Untagged variants are tried after all the others, so they must come last.
void check_untagged_last(Ctxt& cx, const syn::DataEnum& data, const std::vector<VariantSettings>& variants) {
    // The count of variants serves as the mark for no tagged variant found, as it is no valid
    // index. It also covers an enum without variants.
    std::size_t last_tagged = variants.size();
    // The test `i-- > 0` compares before it decrements, so the unsigned index stops after 0 and
    // does not wrap around within the body.
    for (std::size_t i = variants.size(); i-- > 0;) {
        if (!variants[i].attrs.untagged) {
            last_tagged = i;
            break;
        }
    }
    if (last_tagged == variants.size()) return;
    // Only untagged variants before the last tagged one are out of place. For tagged, untagged,
    // tagged, untagged, `last_tagged` is 2, so the variant at 1 is reported and the one at 3 is
    // fine.
    for (std::size_t i = 0; i < last_tagged; ++i)
        if (variants[i].attrs.untagged)
            error_at(cx, span_of(data.variants[i].ident), diag::format(diag::untagged_variant_not_last));
}

// The enum's `rename_all` names its variants; `rename_all_fields` names the
// fields of the variants without rules of their own.
std::vector<VariantSettings> read_variants(Ctxt& cx, const syn::DataEnum& data,
                                           const std::vector<attr::VariantItems>& items,
                                           const ContainerAttrs& container) {
    std::vector<VariantSettings> out;
    out.reserve(data.variants.size());
    // This first pass reads every variant and its fields as written; names are rewritten in the
    // second pass below. `items` must run parallel to the variants.
    for (std::size_t i = 0; i < data.variants.size(); ++i) {
        const syn::Variant& sv = data.variants[i];
        VariantReader r{cx};
        report_misspelled(cx, items[i].attrs, "variant", attr::node_kinds::V);
        KeywordSet given = for_each_setting(items[i].attrs, [&](const Item& it) { return r.item(it); });
        VariantSettings v;
        v.attrs = r.finish(sv.ident);
        v.attrs.given = given;
        // An enum has no container default.
        v.fields = read_fields(cx, sv.fields, items[i].fields, false);
        out.push_back(std::move(v));
    }
    // Needs the flags of all variants, so it can run only after the first pass.
    check_untagged_last(cx, data, out);
    for (VariantSettings& v : out) {
        apply_rules(cx.arena(), v.attrs.name, container.rename_all, apply_to_variant);
        // Works on a copy, so `rename_all` in the variant's attributes keeps what was written on
        // the variant itself.
        RenameRules field_rules = v.attrs.rename_all;
        // The fallback is taken for each side alone: a variant with `rename_all(serialize =
        // "camelCase")` in an enum with `rename_all_fields = "kebab-case"` writes its fields in
        // camelCase and reads them in kebab-case.
        if (field_rules.serialize == RenameRule::None) field_rules.serialize = container.rename_all_fields.serialize;
        if (field_rules.deserialize == RenameRule::None)
            field_rules.deserialize = container.rename_all_fields.deserialize;
        apply_field_rules(cx.arena(), v.fields, field_rules);
    }
    return out;
}

}  // namespace read_detail

// Reads the container first, since its default and rename rules are needed for what lies inside,
// then the variants or the fields. Errors are recorded in `cx` and do not show in the result,
// which is empty for a union only; callers must look at the context as well.
std::optional<InputSettings> read_settings(attr::Ctxt& cx, const syn::DeriveInput& input, const attr::InputItems& items) {
    using namespace read_detail;
    ContainerReader r{cx, input, body_of(input)};
    report_misspelled(cx, items.container, "container", attr::node_kinds::C);
    KeywordSet given = for_each_setting(items.container, [&](const Item& it) { return r.item(it); });
    InputSettings out;
    out.container = r.finish();
    out.container.given = given;

    // Tested after the container's attributes were read, so mistakes in them are reported along
    // with the unsupported union.
    if (r.body == Body::Union) {
        error_at(cx, span_of(input), diag::format(diag::union_unsupported));
        return std::nullopt;
    }
    if (const auto* e = syn::get_if<syn::DataEnum>(&input.data)) {
        out.variants = read_variants(cx, *e, items.variants, out.container);
    } else {
        // Enums and unions are dealt with above, so the input can only be a struct here and `get`
        // finds its alternative.
        const auto& s = syn::get<syn::DataStruct>(input.data);
        // With a container default, skipped fields get no implied default of their own, because
        // the container's value supplies them.
        out.fields = read_fields(cx, s.fields, items.fields, !out.container.default_value.is_none());
        // On a struct `rename_all` names the fields, whereas on an enum `read_variants` applies it
        // to the variants.
        apply_field_rules(cx.arena(), out.fields, out.container.rename_all);
    }
    return out;
}

}  // namespace mv::serde_view
