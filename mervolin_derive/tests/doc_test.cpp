// Doc comment text: cleaning, heading titles, paragraphs.
#include <gtest/gtest.h>

#include "attr/doc.hpp"
#include "syntax/regex_syntax.hpp"

namespace {

using namespace mv::attr;

struct DocCase {
    // A `///` line gives one value, usually with a leading space; a block comment gives a single
    // value with newlines inside.
    std::vector<std::string> values;  // the doc attribute values, as rustc gives them
    const char* title;                // nullptr: absent
    const char* description;
};

// A heading becomes the title only when it is the first non-blank text, so `# Tag` after `Point`
// stays in the description. Adjacent lines join with a space, while a run of blank lines collapses
// into one paragraph break.
TEST(DocText, TitlesAndDescriptions) {
    const DocCase cases[] = {
        {{}, nullptr, nullptr},
        {{" Point"}, nullptr, "Point"},
        {{" # Point", "", " A point in space."}, "Point", "A point in space."},
        {{" ## Sub title"}, "Sub title", nullptr},
        {{" #Tag"}, "Tag", nullptr},
        {{" #", " body"}, nullptr, "body"},
        {{" # T", " more"}, "T", "more"},
        {{" Point", " # Tag"}, nullptr, "Point # Tag"},
        {{" first", " second"}, nullptr, "first second"},
        {{" a", "", "", " b"}, nullptr, "a\n\nb"},
        {{"", " # Late heading", " text"}, "Late heading", "text"},
        // A block comment decorated with `*` on every line.
        {{"\n * a\n * b\n "}, nullptr, "a b"},
        // One undecorated line (the empty middle one) keeps every `*`.
        {{"\n * a\n\n * b\n "}, nullptr, "* a\n\n* b"},
        {{"   "}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        auto r = title_and_desc_from_doc_text(doc_text_from_values(c.values));
        // The first row has no values, and calling front() on an empty vector is undefined.
        std::string label = c.values.empty() ? "<none>" : c.values.front();
        // The placeholder keeps an absent title distinct from an empty one, which would fail here.
        EXPECT_EQ(r.title.value_or("<absent>"), c.title ? c.title : "<absent>") << label;
        EXPECT_EQ(r.description.value_or("<absent>"), c.description ? c.description : "<absent>") << label;
    }
}

TEST(DocText, OnlyOneTrailingEmptyLineIsRemoved) {
    // Dropping one of the two empty values leaves `a` and one empty line, joined as "a\n".
    EXPECT_EQ(doc_text_from_values({" a", "", ""}).value(), "a\n");
}

TEST(RegexSyntax, EscapesExactlyTheMetaCharacters) {
    EXPECT_EQ(mv::escape("a.b"), "a\\.b");
    EXPECT_EQ(mv::escape("C++ (x)"), "C\\+\\+ \\(x\\)");
    EXPECT_EQ(mv::escape("a/b!\"é"), "a/b!\"é");
    // After C++ unescaping the input starts with a single backslash and the result with two; `#`,
    // `&`, `-` and `~` must come back unescaped.
    EXPECT_EQ(mv::escape("\\.+*?()|[]{}^$#&-~"), "\\\\\\.\\+\\*\\?\\(\\)\\|\\[\\]\\{\\}\\^\\$#&-~");
}

}  // namespace
