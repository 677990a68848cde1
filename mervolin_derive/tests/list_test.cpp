// The node list: growth, copies, moves and destruction through its shared core.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "syntax/list.hpp"

namespace {

using mv::List;

// Counts live instances, and can be told to fail its next copy.
struct Tracked {
    // A copy, a move and a direct construction each add one and destruction takes one away, so the
    // expected value is the number of stored elements plus temporaries still alive.
    static inline int live = 0;
    // -1 means copies do not fail. With N >= 0, the next N copies succeed and the one after
    // throws.
    static inline int copies_until_failure = -1;
    std::string text;

    explicit Tracked(std::string t) : text(std::move(t)) { ++live; }
    // The throw comes before the increment, because no destructor runs for an object whose
    // constructor threw; counting first would leave `live` one too high.
    Tracked(const Tracked& o) : text(o.text) {
        if (copies_until_failure == 0) throw std::runtime_error("copy failed");
        if (copies_until_failure > 0) --copies_until_failure;
        ++live;
    }
    // A moved-from object still counts until it is destroyed, so storage that moves elements out
    // without destroying them shows up in `live`.
    Tracked(Tracked&& o) noexcept : text(std::move(o.text)) { ++live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --live; }
};

std::vector<std::string> texts(const List<Tracked>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t.text);
    return out;
}

TEST(List, GrowsKeepingItsElementsAndFreesThemAll) {
    {
        List<Tracked> list;
        for (int i = 0; i < 100; ++i) list.push_back(Tracked(std::to_string(i)));
        // An element of the list itself, appended while the storage grows.
        for (int i = 0; i < 100; ++i) list.push_back(list[static_cast<std::size_t>(i)]);
        ASSERT_EQ(list.size(), 200u);
        EXPECT_EQ(list.front().text, "0");
        // Element 150 was appended as a copy of element 50, since the second loop starts at index
        // 100.
        EXPECT_EQ(list[150].text, "50");
        EXPECT_EQ(list.back().text, "99");
        // The temporaries passed to `push_back` died at the end of their statements, so the 200
        // stored elements are what remains.
        EXPECT_EQ(Tracked::live, 200);
        list.pop_back();
        EXPECT_EQ(list.size(), 199u);
        EXPECT_EQ(Tracked::live, 199);
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(List, CopiesMovesAndAssignments) {
    {
        List<Tracked> a;
        a.push_back(Tracked("x"));
        a.push_back(Tracked("y"));
        List<Tracked> copy = a;
        List<Tracked> moved = std::move(a);
        EXPECT_TRUE(a.empty());  // NOLINT: moved from on purpose
        EXPECT_EQ(texts(copy), (std::vector<std::string>{"x", "y"}));
        EXPECT_EQ(texts(moved), texts(copy));
        // Going through a reference makes the next assignment a self-assignment, which must not
        // clear the elements before reading them.
        List<Tracked>& same = copy;
        copy = same;
        EXPECT_EQ(texts(copy), (std::vector<std::string>{"x", "y"}));
        moved = List<Tracked>();
        EXPECT_TRUE(moved.empty());
        moved = copy;
        EXPECT_EQ(texts(moved), texts(copy));
        copy.clear();
        EXPECT_TRUE(copy.empty());
        // `a` was moved from and `copy` was cleared, so the two elements of `moved` are the ones
        // left; clearing one list must not touch the other.
        EXPECT_EQ(Tracked::live, 2);
        std::vector<Tracked> vec = std::move(moved);
        EXPECT_EQ(vec.size(), 2u);
        EXPECT_TRUE(moved.empty());  // NOLINT: moved from on purpose
    }
    EXPECT_EQ(Tracked::live, 0);
}

TEST(List, AFailedCopyKeepsNothingAndTheSourceIntact) {
    {
        List<Tracked> a;
        for (const char* t : {"a", "b", "c"}) a.push_back(Tracked(t));
        // With 2, the copies of "a" and "b" succeed and the copy of "c" throws, so there are two
        // finished elements to undo.
        Tracked::copies_until_failure = 2;
        EXPECT_THROW({ List<Tracked> copy = a; }, std::runtime_error);
        // The counter stays at 0 after the throw, so without this reset the next copy of a
        // `Tracked` would throw as well.
        Tracked::copies_until_failure = -1;
        // Three means the two finished copies were destroyed again and the source kept its own
        // elements.
        EXPECT_EQ(Tracked::live, 3);
        EXPECT_EQ(texts(a), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_THROW((void)a.at(3), std::out_of_range);
        EXPECT_EQ(a.at(2).text, "c");
    }
    EXPECT_EQ(Tracked::live, 0);
}

List<Tracked> list_of(std::initializer_list<const char*> texts) {
    List<Tracked> out;
    for (const char* t : texts) out.push_back(Tracked(t));
    return out;
}

// Range inserts at the front, the middle and the end, each with and without
// room left, so that both the in-place shift and the regrowth are taken.
TEST(List, InsertsRangesAnywhere) {
    struct Case {
        std::size_t pos;
        std::size_t reserve;
        std::vector<std::string> expected;
    };
    // Position 3 equals the size, so it inserts at the end. A reserve of 16 exceeds the five
    // elements needed.
    const Case cases[] = {
        {0, 0, {"x", "y", "a", "b", "c"}}, {0, 16, {"x", "y", "a", "b", "c"}},
        {1, 0, {"a", "x", "y", "b", "c"}}, {1, 16, {"a", "x", "y", "b", "c"}},
        {3, 0, {"a", "b", "c", "x", "y"}}, {3, 16, {"a", "b", "c", "x", "y"}},
    };
    for (const Case& c : cases) {
        {
            List<Tracked> list = list_of({"a", "b", "c"});
            list.reserve(c.reserve);
            const List<Tracked> more = list_of({"x", "y"});
            Tracked* at = list.insert(list.begin() + c.pos, more.begin(), more.end());
            // `begin()` is read again here because the insert may have moved the storage, which
            // would make an earlier pointer stale.
            EXPECT_EQ(at, list.begin() + c.pos);
            EXPECT_EQ(texts(list), c.expected) << "at " << c.pos << ", reserved " << c.reserve;
            // Inserting through const iterators copies, so the source must still hold its texts.
            EXPECT_EQ(texts(more), (std::vector<std::string>{"x", "y"}));
        }
        EXPECT_EQ(Tracked::live, 0);
    }
}

TEST(List, AppendsByMovingAndBuildsFromRanges) {
    {
        List<Tracked> list = list_of({"a"});
        List<Tracked> tail = list_of({"b", "c"});
        list.append(std::move(tail));
        EXPECT_TRUE(tail.empty());  // NOLINT: moved from on purpose
        EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b", "c"}));
        List<Tracked> empty;
        // Appending to a list with no elements is checked separately from appending to one that
        // has some.
        empty.append(std::move(list));
        EXPECT_EQ(texts(empty), (std::vector<std::string>{"a", "b", "c"}));
        const List<Tracked> middle(empty.begin() + 1, empty.end());
        EXPECT_EQ(texts(middle), (std::vector<std::string>{"b", "c"}));
        const List<Tracked> listed{Tracked("p"), Tracked("q")};
        EXPECT_EQ(texts(listed), (std::vector<std::string>{"p", "q"}));
        // Three in `empty`, two in `middle` and two in `listed` make seven. `list` and `tail` were
        // emptied by the appends, and the temporaries behind `listed` are already gone.
        EXPECT_EQ(Tracked::live, 7);
    }
    EXPECT_EQ(Tracked::live, 0);
}

// A copy failing halfway through an insert, or through a constructor from a
// range, leaves the list as it was and leaks nothing (the sanitizer build
// checks the storage).
TEST(List, AFailedInsertChangesNothing) {
    {
        List<Tracked> list = list_of({"a", "b"});
        const List<Tracked> more = list_of({"x", "y", "z"});
        // Position 0 has existing elements to its right that must end up back in place, while
        // position 2 is the end and has none.
        for (std::size_t pos : {std::size_t(0), std::size_t(2)}) {
            // With 1, "x" is copied and the copy of "y" throws, so the failure comes with one new
            // element already made.
            Tracked::copies_until_failure = 1;
            EXPECT_THROW(list.insert(list.begin() + pos, more.begin(), more.end()), std::runtime_error);
            Tracked::copies_until_failure = -1;
            EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "b"}));
        }
        Tracked::copies_until_failure = 1;
        EXPECT_THROW((List<Tracked>(more.begin(), more.end())), std::runtime_error);
        Tracked::copies_until_failure = -1;
        // Two elements in `list` and three in `more`; a higher count would mean a partly built
        // element survived one of the failures.
        EXPECT_EQ(Tracked::live, 5);
    }
    EXPECT_EQ(Tracked::live, 0);
}

}  // namespace
