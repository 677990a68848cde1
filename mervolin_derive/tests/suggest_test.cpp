// "Did you mean": edit distances and the nearest keyword.
#include <gtest/gtest.h>

#include "attr/keywords.hpp"
#include "attr/suggest.hpp"

namespace {

using namespace mv::attr;

// Runs a table of word pairs through edit_distance. The pair `abc` and `ca` shows that a swapped
// pair is not edited again: dropping `b` and then swapping would cost 2, but the expected distance
// is 3.
TEST(Suggest, EditDistance) {
    const struct {
        const char* a;
        const char* b;
        std::size_t distance;
    } cases[] = {
        {"", "", 0},        {"abc", "", 3},           {"", "abc", 3},       {"title", "title", 0},
        {"tilte", "title", 1},  // a swap of neighbours is one edit
        {"descripton", "description", 1}, {"rename_al", "rename_all", 1}, {"kitten", "sitting", 3},
        {"ab", "ba", 1},    {"abc", "ca", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
        // The reversed call holds the distance to be symmetric, so one row covers insertion and
        // deletion alike.
        EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " / " << c.a;
    }
}

// Looks each word up in the three keyword lists together, so a suggestion may come from any of
// them.
TEST(Suggest, NearestKeyword) {
    const struct {
        const char* word;
        const char* nearest;  // nullptr: none
    } cases[] = {
        {"descripton", "description"},
        {"rename_al", "rename_all"},
        {"skip_serialzing_if", "skip_serializing_if"},
        {"lenght", "length"},
        {"ur", "url"},
        {"readonly", "read_only"},
        {"multipleOf", "multiple_of"},
        {"exampels", "examples"},
        {"title", nullptr},   // known: nothing to suggest
        {"colour", nullptr},  // nothing within a third of its length
        {"x", nullptr},
    };
    for (const auto& c : cases) {
        auto found = nearest_keyword(c.word, {sym::OWN_KEYWORDS, sym::SERDE_KEYWORDS, sym::VALIDATION_KEYWORDS});
        // The null check comes first because a string_view must not be built from a null pointer.
        // In the other branch `*found` is evaluated only when the check fails, which is when there
        // is a value.
        if (c.nearest)
            EXPECT_EQ(found, std::optional<std::string_view>(c.nearest)) << c.word;
        else
            EXPECT_FALSE(found) << c.word << " -> " << *found;
    }
    // The help text brings its own leading `; ` and is empty when nothing is near, so it can be
    // appended to a message without a test.
    EXPECT_EQ(did_you_mean("tite", {sym::OWN_KEYWORDS}), "; help: did you mean `title`?");
    EXPECT_EQ(did_you_mean("zzzz", {sym::OWN_KEYWORDS}), "");
}

}  // namespace
