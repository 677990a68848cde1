// Reading the validation keywords of a field, with every message and its
// span, and the statements generated from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "own_attrs/validation.hpp"
#include "schema_exprs/schema_exprs.hpp"
#include "serde_test_support.hpp"
#include "syntax/literal.hpp"
#include "parse_support.hpp"

namespace {

using mv::own_attrs::Format;
using mv::own_attrs::ValidationAttrs;
using serde_test::Msg;

// Reaches the attributes through the struct's data, so the input must be a struct with at least
// one field. The result is a reference into the parsed tree, and `p` has to outlive its use.
const mv::Run<mv::syn::Attribute>& first_field_attrs(const serde_test::Parsed& p) {
    return mv::syn::get<mv::syn::DataStruct>(p.input.data).fields.list()[0].attrs;
}

// The outcome of reading one field: the set that was kept and the messages that were reported.
// Both are filled independently, since a faulty item gives a message while its valid neighbours
// stay in the set.
struct Read {
    // Kept beside the set because the spans in the set's tokens mean something only against this
    // input; tests turn them back into source text with `covered`.
    std::unique_ptr<serde_test::Parsed> parsed;
    ValidationAttrs set;
    // Stays empty when the context's check succeeds, so an empty list means that nothing was
    // reported.
    std::vector<Msg> messages;
};

// Reads the validation set of the only field of `struct S { <attrs> f: T }`.
Read read_field(std::string_view attrs) {
    Read r;
    // The attributes are pasted in front of `f` as they are, so a case may hold none, one or
    // several of them, such as a `mervolin` one followed by a `validate` one.
    r.parsed = serde_test::parse("struct S { " + std::string(attrs) + " f: T }");
    // The context is local and gone on return, while its arena comes from outside and the parsed
    // input stays in `r`. What the returned set refers to must therefore not live in the context
    // itself.
    mv::attr::Ctxt cx(mv::test::test_arena());
    // Reading goes in two steps: the attributes become a list of items, then the set picks its
    // keywords from that list. Faults go to `cx` instead of stopping the read, which is why a set
    // comes back in either case.
    r.set = ValidationAttrs::read(cx, mv::attr::read_node_items(cx, first_field_attrs(*r.parsed)));
    // The check must come after the read, since it hands over the errors gathered up to that
    // point.
    auto st = cx.check();
    // Turns the error into pairs of a message and the source text under its span, so a test states
    // a span as readable text instead of offsets.
    if (!st) r.messages = r.parsed->messages(st.error());
    return r;
}

// A compact rendering of a set, so that one string states every field.
std::string describe(const ValidationAttrs& v) {
    // Each entry is written with a space after it, and the last space is taken off at the end.
    // Fields that are not set leave no trace, so an empty set gives an empty string.
    std::string out;
    // Writes one bound if it is set. The debug form tells a literal from a path: `min = 1` shows
    // as `min=Lit(1)` and `min = "MIN"` as `min=Path(MIN)`.
    auto add = [&](const char* name, mv::own_attrs::Bound e) {
        if (e) out += std::string(name) + "=" + mv::syn::debug_string(*e) + " ";
    };
    // The order of these calls is the order in the expected strings, whatever order the attribute
    // used. For example, `range(exclusive_min = 0, max = 1)` is described as `range_max=Lit(1)
    // exclusive_min=Lit(0)`. Moving a call means rewriting the expected strings that hold both
    // entries.
    add("min", v.length_min);
    add("max", v.length_max);
    add("equal", v.length_equal);
    add("range_min", v.range_min);
    add("range_max", v.range_max);
    // These five bounds are reached through an accessor instead of plain fields. It is called for
    // each set described here, so it has to answer for a set that has none of them too.
    add("exclusive_min", v.more_bounds().range_exclusive_min);
    add("exclusive_max", v.more_bounds().range_exclusive_max);
    add("multiple_of", v.more_bounds().multiple_of);
    add("min_properties", v.more_bounds().min_properties);
    add("max_properties", v.more_bounds().max_properties);
    add("regex", v.regex);
    // The text of `contains` is printed bare, without `Lit(...)`, because the set holds the
    // string's value here and not an expression.
    if (v.contains) out += "contains=" + std::string(*v.contains) + " ";
    if (v.required()) out += "required ";
    // Uses the name the schema gets, so the attribute `url` is described as `format=uri`.
    if (v.format) out += "format=" + std::string(mv::own_attrs::schema_str(*v.format)) + " ";
    // Describes the nested set by recursion, to any depth. A nested set that exists but holds
    // nothing prints as `inner{}`, which keeps it apart from no `inner` at all; several message
    // cases rely on that difference.
    if (v.inner) out += "inner{" + describe(*v.inner) + "} ";
    // Removes the space after the last entry. The guard is needed because an empty string has no
    // last character to pop, and the removal also makes a nested description sit tight against its
    // closing brace.
    if (!out.empty()) out.pop_back();
    return out;
}

// One accepted input: the attributes as written in the source, and the description of the set they
// must give.
struct ReadCase {
    const char* attrs;
    const char* expected;
};

// Inputs that must be read without a single message. Under `validate` this includes forms that are
// skipped, so an empty expected string there means ignored and not refused;
// StrictFormRefusesWhatItCannotReadExactly has the `mervolin` counterparts.
TEST(ValidationRead, AcceptedForms) {
    // Backslashes pass through two levels of escaping: four of them in this table are two in the
    // attribute's string literal and one in the pattern. A length bound counts as whole by its
    // value and not its spelling, so `2.0`, `1e3` and `0x10` are kept as written while `1.9` is
    // dropped. The largest one kept is 4294967295, the top of `u32`; 4294967296 is skipped under
    // `validate`.
    const ReadCase cases[] = {
        {"", ""},
        {"#[validate(length(min = 1, max = 10))]", "min=Lit(1) max=Lit(10)"},
        {"#[validate(length(equal = 3))]", "equal=Lit(3)"},
        {"#[validate(length(min = \"MIN\", max = \"limits::MAX\",))]", "min=Path(MIN) max=Path(limits::MAX)"},
        {"#[validate(range(min = -10, max = 1.5))]", "range_min=Lit(-10) range_max=Lit(1.5)"},
        {"#[validate(range(min = \"MIN\"))]", "range_min=Path(MIN)"},
        {"#[mervolin(range(exclusive_min = 0, max = 1), multiple_of = 0.5)]",
         "range_max=Lit(1) exclusive_min=Lit(0) multiple_of=Lit(0.5)"},
        {"#[validate(range(min = 0, exclusive_max = \"MAX\"), multiple_of = \"STEP\")]",
         "range_min=Lit(0) exclusive_max=Path(MAX) multiple_of=Path(STEP)"},
        {"#[mervolin(range(exclusive_min = 1, exclusive_max = 1.5))]", "exclusive_min=Lit(1) exclusive_max=Lit(1.5)"},
        {"#[mervolin(min_properties = 1, max_properties = \"MAX\")]", "min_properties=Lit(1) max_properties=Path(MAX)"},
        {"#[mervolin(inner(multiple_of = 2, min_properties = 0))]", "inner{multiple_of=Lit(2) min_properties=Lit(0)}"},
        {"#[mervolin(regex(pattern = \"^(?<y>\\\\d{4})-\\\\k<y>$\"))]", "regex=Lit(\"^(?<y>\\\\d{4})-\\\\k<y>$\")"},
        {"#[validate(regex(path = \"RE\"))]", "regex=Path(RE)"},
        {"#[validate(regex = \"RE\")]", "regex=Path(RE)"},
        {"#[mervolin(regex(pattern = \"a\"))]", "regex=Lit(\"a\")"},
        {"#[validate(regex(path = \"A\", pattern = \"b\"))]", "regex=Lit(\"b\")"},
        {"#[validate(contains = \"x\")]", "contains=x"},
        {"#[validate(contains(pattern = \"a.b\"))]", "contains=a.b"},
        {"#[validate(required)]", "required"},
        {"#[validate(required_nested)]", "required"},
        {"#[validate(email)]", "format=email"},
        {"#[mervolin(url)]", "format=uri"},
        {"#[validate(phone)]", "format=phone"},
        {"#[validate(inner(length(min = 1)))]", "inner{min=Lit(1)}"},
        {"#[mervolin(inner(inner(email), range(max = 2)))]", "inner{range_max=Lit(2) inner{format=email}}"},
        // `mervolin` wins, item by item and bound by bound.
        {"#[mervolin(length(min = 1))] #[validate(length(min = 2, max = 5))]", "min=Lit(1) max=Lit(5)"},
        {"#[mervolin(email)] #[validate(url)]", "format=email"},
        {"#[validate(url)] #[mervolin(email)]", "format=email"},
        {"#[mervolin(inner(email))] #[validate(inner(length(min = 1)))]", "inner{format=email}"},
        {"#[mervolin(regex = \"RE\")] #[validate(contains = \"x\")]", "regex=Path(RE)"},
        // Ignored without a message.
        {"#[validate(email(message = \"m\"), nested, length = 5)]", ""},
        {"#[validate(email = \"x\", length = 5, required = true, url(x), range, range(), regex, contains)]", ""},
        {"#[validate(inner(nope, email))]", "inner{format=email}"},
        {"#[validate(contains(pattern = \"a\", pattern = \"b\"))]", "contains=b"},
        // A string bound that holds no path, and a length bound that is not
        // a count, are skipped: the schema never gets a bound other than
        // the one written.
        {"#[validate(length(min = \"5\", max = 1.9), range(min = \"5\"))]", ""},
        {"#[validate(length(min = -1, max = 4294967296, equal = 2.5))]", ""},
        {"#[validate(multiple_of = 0, min_properties = -1)]", ""},
        {"#[validate(length(min = 2.0, max = 1e3))]", "min=Lit(2.0) max=Lit(1e3)"},
        {"#[mervolin(length(min = 0, max = 4294967295))]", "min=Lit(0) max=Lit(4294967295)"},
        {"#[mervolin(length(equal = 2.0))]", "equal=Lit(2.0)"},
        {"#[mervolin(length(min = 3u64, max = 0x10))]", "min=Lit(3u64) max=Lit(0x10)"},
        {"#[mervolin(length(min = 2, max = 2), range(min = -1.5, max = -1.5))]",
         "min=Lit(2) max=Lit(2) range_min=Lit(-1.5) range_max=Lit(-1.5)"},
        {"#[validate(length(min = 1 max = 2))]", ""},
        {"#[validate(length(min = \"1 + 1\"))]", ""},
        {"#[validate(length(min = 1, equal = 3), regex(flags = \"i\"), email, email, url)]", "min=Lit(1) format=email"},
        {"#[validate(inner(email), inner(url))]", "inner{format=email}"},
    };
    for (const auto& c : cases) {
        Read r = read_field(c.attrs);
        // Comparing the whole description also catches a field that was set by mistake, not just
        // one that is missing.
        EXPECT_EQ(describe(r.set), c.expected) << c.attrs;
        // The streamed part is evaluated only when the check fails, so `front()` is reached only
        // with at least one message in the list.
        EXPECT_TRUE(r.messages.empty()) << c.attrs << ": " << r.messages.front().message;
    }
}

// One faulty input with what it reports and what survives it.
struct MessageCase {
    const char* attrs;
    // In the order of reporting, each a message and the source text its span covers. The
    // comparison is exact, so a missing, additional or reordered message fails the case.
    std::vector<Msg> messages;
    // The description of the set after the errors. It pins down which of two conflicting items
    // stays and that a refused value leaves nothing behind.
    const char* kept;
};

// Conflicts, duplicates, unknown items and bad values, each with its exact message and span.
TEST(ValidationRead, Messages) {
    // In a conflict the item written first is kept, and the later one is named first in the
    // message and carries the span. With `length(min = 1, equal = 3)` the message reads both
    // `equal` and `min`, points at `equal`, and the set keeps `min=Lit(1)`; written the other way
    // round, `equal` stays and `max` is reported. A duplicate works alike: `length(min = 1)`
    // followed by `length(min = 2)` keeps 1.
    const MessageCase cases[] = {
        {"#[mervolin(length(min = 1, equal = 3))]",
         {{"mervolin attribute cannot contain both `equal` and `min`", "equal"}},
         "min=Lit(1)"},
        {"#[mervolin(length(max = 1), length(equal = 3))]",
         {{"mervolin attribute cannot contain both `equal` and `max`", "equal"}},
         "max=Lit(1)"},
        {"#[mervolin(length(equal = 3, max = 1))]",
         {{"mervolin attribute cannot contain both `max` and `equal`", "max"}},
         "equal=Lit(3)"},
        {"#[mervolin(length(min = 1))] #[mervolin(length(min = 2))]",
         {{"duplicate mervolin attribute `min`", "min"}},
         "min=Lit(1)"},
        {"#[mervolin(range(max = 1, max = 2))]", {{"duplicate mervolin attribute `max`", "max"}}, "range_max=Lit(1)"},
        {"#[mervolin(email, url)]", {{"mervolin attribute cannot contain both `email` and `url`", "url"}},
         "format=email"},
        {"#[mervolin(url, phone)]", {{"mervolin attribute cannot contain both `url` and `phone`", "phone"}},
         "format=uri"},
        {"#[mervolin(email, email)]", {{"duplicate mervolin attribute `email`", "email"}}, "format=email"},
        {"#[mervolin(regex = \"RE\", contains = \"x\")]",
         {{"mervolin attribute cannot contain both `contains` and `regex`", "contains"}},
         "regex=Path(RE)"},
        {"#[mervolin(contains = \"x\", regex(path = \"RE\"))]",
         {{"mervolin attribute cannot contain both `regex` and `contains`", "regex"}},
         "contains=x"},
        {"#[mervolin(regex = \"A\", regex = \"B\")]", {{"duplicate mervolin attribute `regex`", "regex"}},
         "regex=Path(A)"},
        {"#[mervolin(contains(pattern = \"a\"), contains = \"b\")]",
         {{"duplicate mervolin attribute `contains`", "contains"}},
         "contains=a"},
        {"#[mervolin(inner(email), inner(url))]", {{"duplicate mervolin attribute `inner`", "inner"}},
         "inner{format=email}"},
        {"#[mervolin(regex(flags = \"i\"))]", {{"unknown item in mervolin regex attribute", "flags = \"i\""}}, ""},
        {"#[mervolin(length(min))]", {{"unknown item in mervolin length attribute", "min"}}, ""},
        {"#[mervolin(range(step = 2))]", {{"unknown item in mervolin range attribute", "step = 2"}}, ""},
        // A misspelt key is named with the one meant.
        {"#[mervolin(length(mn = 1))]", {{"unknown item in mervolin length attribute; help: did you mean `min`?", "mn = 1"}}, ""},
        {"#[mervolin(regex(patern = \"a\"))]",
         {{"unknown item in mervolin regex attribute; help: did you mean `pattern`?", "patern = \"a\""}}, ""},
        {"#[mervolin(inner(lenght(min = 1)))]",
         {{"unknown item in mervolin inner attribute; help: did you mean `length`?", "lenght(min = 1)"}}, "inner{}"},
        {"#[mervolin(contains(path = \"a\"))]",
         {{"unknown item in mervolin contains attribute", "path = \"a\""}},
         ""},
        {"#[mervolin(inner(length(each = 1)))]", {{"unknown item in mervolin length attribute", "each = 1"}},
         "inner{}"},
        // Value errors are reported under both attributes.
        {"#[mervolin(contains(pattern = 5))]",
         {{"expected mervolin contains attribute to be a string: `contains = \"...\"`", "5"}},
         ""},
        {"#[validate(contains = 5)]",
         {{"expected validate contains attribute to be a string: `contains = \"...\"`", "5"}},
         ""},
        {"#[validate(regex(pattern = true))]",
         {{"expected validate pattern attribute to be a string: `pattern = \"...\"`", "true"}},
         ""},
        {"#[validate(regex = \"1 +\")]", {{"failed to parse path: `regex = \"1 +\"`", "\"1 +\""}}, ""},
        {"#[validate(regex(path = \"a::\"))]", {{"failed to parse path: `path = \"a::\"`", "\"a::\""}}, ""},
        {"#[validate(range(min = true))]",
         {{"expected `min` to be a string or number literal, not `true`", "true"}},
         ""},
        // A pattern is checked under either attribute, and not kept when it is invalid.
        {"#[validate(regex(pattern = \"[a-\"))]",
         {{"invalid pattern: unclosed character class at offset 0", "\"[a-\""}},
         ""},
        {"#[mervolin(regex(pattern = r\"\\d+(?i)x\"))]",
         {{"invalid pattern: invalid group: `(?` is followed by `:`, `=`, `!`, `<=`, `<!` or `<name>` (inline flags "
           "such as `(?i)` are not ECMA-262) at offset 3",
           "r\"\\d+(?i)x\""}},
         ""},
        {"#[mervolin(inner(regex(pattern = \"a{2,1}\")))]",
         {{"invalid pattern: numbers out of order in quantifier at offset 1", "\"a{2,1}\""}},
         "inner{}"},

        {"#[validate(length(equal = b\"x\"))]",
         {{"expected `equal` to be a string or number literal, not `b\"x\"`", "b\"x\""}},
         ""},
        {"#[validate(range(min = MIN))]", {{"expected literal", "MIN"}}, ""},
        // An unparsable nested list counts as empty; under `validate` silently.
        {"#[mervolin(length(min = 1 max = 2))] #[validate(length(min = 1 max = 2))]",
         {{"expected `,`", "max"}},
         ""},
        // Messages come in reading order: `mervolin` first.
        {"#[validate(range(min = true))] #[mervolin(email, email)]",
         {{"duplicate mervolin attribute `email`", "email"},
          {"expected `min` to be a string or number literal, not `true`", "true"}},
         "format=email"},
    };
    for (const auto& c : cases) {
        Read r = read_field(c.attrs);
        // The messages and the set are checked separately, so a case with the right message but
        // the wrong surviving item still fails.
        EXPECT_EQ(r.messages, c.messages) << c.attrs;
        EXPECT_EQ(describe(r.set), c.kept) << c.attrs;
    }
}

// Under `mervolin(...)` nothing the user wrote is dropped or changed
// without a word: every keyword in a form it does not take, every bound the
// schema cannot hold as written, and bounds no value satisfies.
TEST(ValidationRead, StrictFormRefusesWhatItCannotReadExactly) {
    // A refused value does not count as given: in `multiple_of = -2, multiple_of = 3` the first is
    // reported and dropped, so the second is no duplicate and is kept. Bounds that contradict each
    // other are different, since each is readable alone: both stay in the set and one message
    // points at the upper one. An exclusive bound makes equality a contradiction, as in
    // `exclusive_min = 1, max = 1`, while `min = 2, max = 2` is accepted. Comparison goes by
    // value, so `min = 0x10` is 16 and exceeds `max = 15`.
    const MessageCase cases[] = {
        {"#[mervolin(length(min = \"5\"))]",
         {{"expected the string of `min` to hold the path of a constant, not `\"5\"`; write the number without "
           "quotes: `min = 5`",
           "\"5\""}},
         ""},
        {"#[mervolin(range(max = \"1 + 1\"))]",
         {{"expected the string of `max` to hold the path of a constant, not `\"1 + 1\"`", "\"1 + 1\""}},
         ""},
        {"#[mervolin(length(min = 1.9))]",
         {{"expected length `min` to be an integer from 0 to 4294967295, not `1.9`", "1.9"}},
         ""},
        {"#[mervolin(length(max = -1, equal = 4294967296))]",
         {{"expected length `max` to be an integer from 0 to 4294967295, not `-1`", "-1"},
          {"expected length `equal` to be an integer from 0 to 4294967295, not `4294967296`", "4294967296"}},
         ""},
        {"#[mervolin(email = true)]", {{"mervolin attribute `email` takes no value: write `email` alone", "email = true"}},
         ""},
        {"#[mervolin(email(\"x\"), url(x))]",
         {{"mervolin attribute `email` takes no value: write `email` alone", "email(\"x\")"},
          {"mervolin attribute `url` takes no value: write `url` alone", "url(x)"}},
         ""},
        {"#[mervolin(required = false)]",
         {{"mervolin attribute `required` takes no value: write `required` alone", "required = false"}},
         ""},
        {"#[mervolin(range, range())]",
         {{"expected mervolin range attribute to be a list: `range(min = ..., max = ...)` or `range(exclusive_min = "
           "..., exclusive_max = ...)`",
           "range"},
          {"expected mervolin range attribute to have items: `range(min = ..., max = ...)` or `range(exclusive_min = "
           "..., exclusive_max = ...)`",
           "range()"}},
         ""},
        {"#[mervolin(multiple_of, min_properties(1), max_properties = 1.5)]",
         {{"expected mervolin multiple_of attribute to be a number: `multiple_of = ...`", "multiple_of"},
          {"expected mervolin min_properties attribute to be a number: `min_properties = ...`", "min_properties(1)"},
          {"expected length `max_properties` to be an integer from 0 to 4294967295, not `1.5`", "1.5"}},
         ""},
        {"#[mervolin(multiple_of = -2, multiple_of = 3)]",
         {{"expected `multiple_of` to be a number greater than 0, not `-2`", "-2"}},
         "multiple_of=Lit(3)"},
        {"#[mervolin(range(min = 0, exclusive_min = 1, exclusive_max = 2, max = 3))]",
         {{"mervolin attribute cannot contain both `exclusive_min` and `min`", "exclusive_min"},
          {"mervolin attribute cannot contain both `max` and `exclusive_max`", "max"}},
         "range_min=Lit(0) exclusive_max=Lit(2)"},
        {"#[mervolin(range(exclusive_min = 1, max = 1))]",
         {{"`exclusive_min = 1` and `max = 1` leave no value between them", "1"}},
         "range_max=Lit(1) exclusive_min=Lit(1)"},
        {"#[mervolin(range(min = 2, exclusive_max = -2.5))]",
         {{"`min = 2` and `exclusive_max = -2.5` leave no value between them", "-2.5"}},
         "range_min=Lit(2) exclusive_max=Lit(-2.5)"},
        {"#[mervolin(min_properties = 3, max_properties = 2)]",
         {{"`min_properties = 3` is greater than `max_properties = 2`: no value satisfies both", "2"}},
         "min_properties=Lit(3) max_properties=Lit(2)"},
        {"#[mervolin(regex(), contains())]",
         {{"expected mervolin regex attribute to have items: `regex = \"path\"`, `regex(path = \"...\")` or "
           "`regex(pattern = \"...\")`",
           "regex()"},
          {"expected mervolin contains attribute to have items: `contains = \"...\"` or `contains(pattern = "
           "\"...\")`",
           "contains()"}},
         ""},
        {"#[mervolin(length = 5)]",
         {{"expected mervolin length attribute to be a list: `length(min = ..., max = ...)` or `length(equal = ...)`",
           "length = 5"}},
         ""},
        {"#[mervolin(regex)]",
         {{"expected mervolin regex attribute to be a path or a pattern: `regex = \"path\"`, `regex(path = "
           "\"...\")` or `regex(pattern = \"...\")`",
           "regex"}},
         ""},
        {"#[mervolin(contains)]",
         {{"expected mervolin contains attribute to be a string: `contains = \"...\"` or `contains(pattern = "
           "\"...\")`",
           "contains"}},
         ""},
        {"#[mervolin(inner)]",
         {{"expected mervolin inner attribute to be a list of the constraints of the items: `inner(...)`", "inner"}},
         ""},
        {"#[mervolin(inner(nope, email, rename = \"x\"))]",
         {{"unknown item in mervolin inner attribute", "nope"},
          {"unknown item in mervolin inner attribute", "rename = \"x\""}},
         "inner{format=email}"},
        {"#[mervolin(regex(path = \"A\", pattern = \"b\"))]",
         {{"mervolin attribute cannot contain both `pattern` and `path`", "pattern"}},
         "regex=Path(A)"},
        {"#[mervolin(regex(path = \"A\", path = \"B\"))]", {{"duplicate mervolin attribute `path`", "path"}},
         "regex=Path(A)"},
        {"#[mervolin(contains(pattern = \"a\", pattern = \"b\"))]",
         {{"duplicate mervolin attribute `pattern`", "pattern"}},
         "contains=a"},
        // Inverted literal bounds, under either attribute and across them.
        {"#[mervolin(length(min = 5, max = 1))]",
         {{"length `min = 5` is greater than `max = 1`: no value satisfies both", "1"}},
         "min=Lit(5) max=Lit(1)"},
        {"#[validate(range(min = 10, max = 1.5))]",
         {{"range `min = 10` is greater than `max = 1.5`: no value satisfies both", "1.5"}},
         "range_min=Lit(10) range_max=Lit(1.5)"},
        {"#[mervolin(range(min = -1))] #[validate(range(max = -2))]",
         {{"range `min = -1` is greater than `max = -2`: no value satisfies both", "-2"}},
         "range_min=Lit(-1) range_max=Lit(-2)"},
        {"#[mervolin(inner(length(min = 0x10, max = 15)))]",
         {{"length `min = 0x10` is greater than `max = 15`: no value satisfies both", "15"}},
         "inner{min=Lit(0x10) max=Lit(15)}"},
        // Type character literals show as written, not as a syntax tree.
        {"#[mervolin(range(min = 'c'))]",
         {{"expected `min` to be a string or number literal, not `'c'`", "'c'"}},
         ""},
    };
    // Same two checks as for the other messages: first what was reported, then what was kept,
    // because several of these cases report an error and still keep both bounds.
    for (const auto& c : cases) {
        Read r = read_field(c.attrs);
        EXPECT_EQ(r.messages, c.messages) << c.attrs;
        EXPECT_EQ(describe(r.set), c.kept) << c.attrs;
    }
}

// A bound or regex path read from a string carries the literal's span on
// every token, so errors in the generated code point at the string.
TEST(ValidationRead, PathsFromStringsCarryTheLiteralSpan) {
    // Takes one path from a nested list and one from a plain `name = "..."` item, so both ways of
    // giving a path string are covered.
    Read r = read_field("#[validate(length(min = \"a::B\"), regex = \"x::Y\")]");
    // Stops the test here on any message, because the lines below dereference the bound and the
    // regex without asking whether they are set.
    ASSERT_TRUE(r.messages.empty());
    // `&*` turns each of the two into a plain pointer to its expression, so one loop can go over
    // both.
    for (const auto* e : {&*r.set.length_min, &*r.set.regex}) {
        // A loop over no tokens would pass without checking anything, and `front()` below needs at
        // least one.
        ASSERT_FALSE(e->tokens.empty());
        for (const auto& t : e->tokens) {
            // A span of `call_site` would make an error point at the whole derive instead of the
            // string.
            EXPECT_NE(t.span, mv::call_site);
            // A path such as `a::B` is several tokens. They share one span, because the inside of
            // a string literal has no spans of its own.
            EXPECT_EQ(t.span, e->tokens.front().span);
        }
    }
    // Asking for the source from the first token to the last gives the literal with its quotes,
    // which shows that the shared span is that of the whole string.
    EXPECT_EQ(r.parsed->covered(r.set.length_min->tokens.front().span, r.set.length_min->tokens.back().span),
              "\"a::B\"");
}

// A format has two names: the keyword in the attribute, which messages quote, and the name written
// to the schema. Of these formats only Uri has different ones, `url` and `uri`; swapping the two
// functions would go unnoticed with the others.
TEST(ValidationRead, FormatNames) {
    EXPECT_EQ(mv::own_attrs::attr_str(Format::Uri), "url");
    EXPECT_EQ(mv::own_attrs::schema_str(Format::Uri), "uri");
    EXPECT_EQ(mv::own_attrs::attr_str(Format::Email), mv::own_attrs::schema_str(Format::Email));
    EXPECT_EQ(mv::own_attrs::attr_str(Format::Phone), mv::own_attrs::schema_str(Format::Phone));
}

// ---- Applying ---------------------------------------------------------------

std::string applied(std::string_view attrs) {
    // Runs the whole path from attribute text to generated code: read the set, apply it to an
    // expression, print the result.
    Read r = read_field(attrs);
    // Inputs passed here have to read without messages, even where parts of them are ignored. The
    // check does not stop the helper, so the output is still compared after a failure.
    EXPECT_TRUE(r.messages.empty()) << attrs;
    // A single identifier stands for the schema expression, which makes it easy to spot in the
    // output: either alone, or as the value bound to `__schema`.
    mv::TokenStream expr = mv::lex("e").value();
    // Changes `expr` in place. With something to apply, it becomes the block that `wrapped` spells
    // out; with nothing, it stays `e`.
    mv::schema_exprs::apply_validation(r.set, expr);
    return mv::to_source(expr);
}

// The whole wrapper around `e` with `body` inside the `if let`.
std::string wrapped(std::string_view body) {
    // The expected code is written by hand with ordinary spacing, whereas `applied` prints tokens
    // with the spacing of `to_source`. `norm` brings the text into a form the two can be compared
    // in. The block ends in `__schema`, so it is still an expression and can stand where `e`
    // stood.
    return serde_test::norm("{ let mut __schema = e; if let mervolin::schema::Schema::Object(__schema_object) = "
                            "&mut __schema { " +
                            std::string(body) + " } __schema }");
}

// The opening of the block for array constraints. This string and the three after it leave the
// `if` open on purpose; `block` adds the statements and the closing brace. The type test is part
// of the generated code, so whether a constraint takes effect is decided when the schema is built.
constexpr const char* kArray = "if __schema_object.has_type(mervolin::schema::InstanceType::Array) "
                               "{ let __validation = __schema_object.array(); ";
// String constraints: the length bounds and the pattern, which also holds the escaped text of
// `contains`.
constexpr const char* kString = "if __schema_object.has_type(mervolin::schema::InstanceType::String) "
                                "{ let __validation = __schema_object.string(); ";
// Object constraints: the property counts, and the required key that `contains` adds.
constexpr const char* kObject = "if __schema_object.has_type(mervolin::schema::InstanceType::Object) "
                                "{ let __validation = __schema_object.object(); ";
// Integer and number schemas share one set of numeric constraints, so this condition tests for
// either type, unlike the others.
constexpr const char* kNumber =
    "if __schema_object.has_type(mervolin::schema::InstanceType::Integer) || "
    "__schema_object.has_type(mervolin::schema::InstanceType::Number) { let __validation = __schema_object.number(); ";

// Closes the `if` that `head` opened. Each block declares its own `__validation` inside its
// braces, so several can follow one another without clashing. The result is a std::string, which
// lets the cases join blocks with `+`.
std::string block(const char* head, std::string_view statements) { return head + std::string(statements) + " }"; }

// A set may hold something and still generate nothing: `required` gives no statement here, neither
// on the field nor inside `inner`. The expression then has to come back bare, without an empty `if
// let` around it.
TEST(ValidationApply, NothingToApplyKeepsTheExpression) {
    EXPECT_EQ(applied(""), "e");
    EXPECT_EQ(applied("#[validate(required)]"), "e");
    EXPECT_EQ(applied("#[validate(inner(required))]"), "e");
    EXPECT_EQ(applied("#[validate(nested, email(message = \"m\"))]"), "e");
}

// The exact code for each constraint. A `length` bound goes out twice, as items for arrays and as
// length for strings, because the generated type tests pick the one that fits; `equal = 3` sets
// both the minimum and the maximum to 3.
TEST(ValidationApply, Statements) {
    // Length and property bounds are cast to `u32`, numeric ones to `f64`. An unsuffixed integer
    // before `as` would be taken as an `i32`, so 2147483647 goes out as written but 3000000000
    // gets an `f64` suffix, and 0x1_0000_0000 is rewritten in decimal as 4294967296f64. A literal
    // with its own suffix, such as `3000000000u64`, is left alone. For `contains`, the required
    // key keeps the raw text while the pattern is escaped: `C++ (x)` becomes the pattern `C\+\+
    // \(x\)`, and `a/b!` needs no change.
    const std::pair<const char*, std::string> cases[] = {
        {"#[validate(length(min = 1))]",
         block(kArray, "__validation.min_items = ::std::option::Option::Some(1 as ::std::primitive::u32);") +
             block(kString, "__validation.min_length = ::std::option::Option::Some(1 as ::std::primitive::u32);")},
        {"#[validate(length(equal = 3))]",
         block(kArray, "__validation.min_items = ::std::option::Option::Some(3 as ::std::primitive::u32); __validation.max_items = ::std::option::Option::Some(3 as ::std::primitive::u32);") +
             block(kString, "__validation.min_length = ::std::option::Option::Some(3 as ::std::primitive::u32); __validation.max_length = ::std::option::Option::Some(3 as ::std::primitive::u32);")},
        {"#[validate(length(max = \"MAX\"))]",
         block(kArray, "__validation.max_items = ::std::option::Option::Some(MAX as ::std::primitive::u32);") +
             block(kString, "__validation.max_length = ::std::option::Option::Some(MAX as ::std::primitive::u32);")},
        {"#[validate(range(max = 1.5, min = -10))]",
         block(kNumber, "__validation.minimum = ::std::option::Option::Some(-10 as ::std::primitive::f64); __validation.maximum = ::std::option::Option::Some(1.5 as ::std::primitive::f64);")},
        // Beyond `i32`, an unsuffixed integer goes out typed as the `f64` it becomes.
        {"#[validate(range(min = -3000000000, max = 0x1_0000_0000))]",
         block(kNumber, "__validation.minimum = ::std::option::Option::Some(-3000000000f64 as ::std::primitive::f64); "
                        "__validation.maximum = ::std::option::Option::Some(4294967296f64 as ::std::primitive::f64);")},
        {"#[validate(range(min = 2147483647, max = 3000000000u64))]",
         block(kNumber, "__validation.minimum = ::std::option::Option::Some(2147483647 as ::std::primitive::f64); "
                        "__validation.maximum = ::std::option::Option::Some(3000000000u64 as ::std::primitive::f64);")},
        {"#[validate(regex = \"RE\")]", block(kString, "__validation.pattern = ::std::option::Option::Some(RE.to_string());")},
        {"#[validate(regex(pattern = \"a.b\"))]", block(kString, "__validation.pattern = ::std::option::Option::Some(\"a.b\".to_string());")},
        {"#[validate(contains = \"a.b\")]",
         block(kObject, "__validation.required.insert(\"a.b\".to_string());") +
             block(kString, "__validation.pattern = ::std::option::Option::Some(\"a\\\\.b\".to_string());")},
        {"#[validate(contains = \"C++ (x)\")]",
         block(kObject, "__validation.required.insert(\"C++ (x)\".to_string());") +
             block(kString, "__validation.pattern = ::std::option::Option::Some(\"C\\\\+\\\\+ \\\\(x\\\\)\".to_string());")},
        {"#[validate(contains = \"a/b!\")]",
         block(kObject, "__validation.required.insert(\"a/b!\".to_string());") +
             block(kString, "__validation.pattern = ::std::option::Option::Some(\"a/b!\".to_string());")},
        {"#[mervolin(range(exclusive_min = 0, exclusive_max = 3000000000), multiple_of = \"STEP\")]",
         block(kNumber, "__validation.exclusive_minimum = ::std::option::Option::Some(0 as ::std::primitive::f64); "
                        "__validation.exclusive_maximum = ::std::option::Option::Some(3000000000f64 as ::std::primitive::f64); "
                        "__validation.multiple_of = ::std::option::Option::Some(STEP as ::std::primitive::f64);")},
        {"#[mervolin(min_properties = 1, max_properties = 2)]",
         block(kObject, "__validation.min_properties = ::std::option::Option::Some(1 as ::std::primitive::u32); "
                        "__validation.max_properties = ::std::option::Option::Some(2 as ::std::primitive::u32);")},
        {"#[validate(email)]", "__schema_object.format = ::std::option::Option::Some(\"email\".to_string());"},
        {"#[validate(url)]", "__schema_object.format = ::std::option::Option::Some(\"uri\".to_string());"},
        // Order: array, number, object, string, format, inner; within the
        // string block min, max, pattern.
        {"#[validate(phone, regex = \"R\", length(max = 2, min = 1), range(min = 0))]",
         block(kArray, "__validation.min_items = ::std::option::Option::Some(1 as ::std::primitive::u32); __validation.max_items = ::std::option::Option::Some(2 as ::std::primitive::u32);") +
             block(kNumber, "__validation.minimum = ::std::option::Option::Some(0 as ::std::primitive::f64);") +
             block(kString,
                   "__validation.min_length = ::std::option::Option::Some(1 as ::std::primitive::u32); __validation.max_length = ::std::option::Option::Some(2 as ::std::primitive::u32); "
                   "__validation.pattern = ::std::option::Option::Some(R.to_string());") +
             "__schema_object.format = ::std::option::Option::Some(\"phone\".to_string());"},
        {"#[validate(length(min = 1), inner(length(min = 2)))]",
         block(kArray, "__validation.min_items = ::std::option::Option::Some(1 as ::std::primitive::u32);") +
             block(kString, "__validation.min_length = ::std::option::Option::Some(1 as ::std::primitive::u32);") +
             "if __schema_object.has_type(mervolin::schema::InstanceType::Array) {"
             " if let ::std::option::Option::Some(mervolin::schema::SingleOrVec::Single(__inner_schema)) = &mut __schema_object.array().items {"
             " let mut __schema = &mut **__inner_schema;"
             " if let mervolin::schema::Schema::Object(__schema_object) = &mut __schema { " +
             block(kArray, "__validation.min_items = ::std::option::Option::Some(2 as ::std::primitive::u32);") +
             block(kString, "__validation.min_length = ::std::option::Option::Some(2 as ::std::primitive::u32);") + " } } }"},
    };
    // Only the body differs between cases, so the common wrapper is added here. The attribute text
    // is printed on failure to tell which case broke.
    for (const auto& [attrs, body] : cases) EXPECT_EQ(applied(attrs), wrapped(body)) << attrs;
}

// An inner set with nothing to apply adds no inner block.
TEST(ValidationApply, EmptyInnerAddsNothing) {
    // `inner(required)` is present in the set but yields no statements, so only the format
    // assignment is left in the wrapper, with no access to the array's items.
    EXPECT_EQ(applied("#[validate(email, inner(required))]"),
              wrapped("__schema_object.format = ::std::option::Option::Some(\"email\".to_string());"));
}

// Generated code mixes two kinds of tokens. Those of the template are at the call site, while a
// bound keeps the span from the attribute, so that a compile error about its value points at what
// the user wrote.
TEST(ValidationApply, TemplateTokensAtCallSiteBoundsKeepTheirSpans) {
    Read r = read_field("#[validate(length(min = 7))]");
    // Takes the statements directly, without the wrapper and the placeholder expression, so the
    // tokens walked below come from the constraints alone.
    auto stmts = mv::schema_exprs::validation_statements(r.set);
    // The result is empty for a set with nothing to apply, so it is checked before it is
    // dereferenced.
    ASSERT_TRUE(stmts);
    std::vector<mv::Span> spans;
    // The lambda receives itself as `self` because it cannot name itself in its own body. The
    // explicit `void` is needed, since the recursive call comes before a return type could be
    // deduced.
    auto walk = [&](auto& self, mv::TokenRun ts) -> void {
        for (const auto& t : ts) {
            // `7` occurs in the output only as the user's bound, so its text is enough to tell it
            // from the template's tokens.
            if (t.text == "7") {
                spans.push_back(t.span);
            } else if (!t.is_group()) {
                // Groups are left out of this comparison; only the tokens inside them are checked,
                // once the walk gets there.
                EXPECT_EQ(t.span, mv::call_site) << t.text;
            }
            // A loop over a run stays on one level and steps over what a group holds, so without
            // this descent the assignments inside the `if` bodies would never be seen.
            if (t.is_group()) self(self, t.contents());
        }
    };
    walk(walk, *stmts);
    // One `length(min = 7)` appears twice, as `min_items` in the array block and as `min_length`
    // in the string block. The count also guards the loop below against passing on an empty list.
    ASSERT_EQ(spans.size(), 2u);
    // Both copies lead back to the same literal in the attribute, so duplicating a bound does not
    // cost it its position.
    for (auto s : spans) EXPECT_EQ(r.parsed->covered(s, s), "7");
}

// Each part must yield nothing when given no statements. Otherwise a field with only a string
// constraint would also carry empty `if` blocks for the other types.
TEST(ValidationApply, WrappersAreAbsentForNoStatements) {
    using namespace mv::schema_exprs;
    // Goes over the parts by address, so no copies are made, and prints the part's accessor to
    // show which one failed.
    for (const ValidationPart* part : {&ARRAY_PART, &NUMBER_PART, &OBJECT_PART, &STRING_PART})
        EXPECT_FALSE(wrap_validation(*part, {})) << part->accessor;
}

}  // namespace
