#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "syntax/arena.hpp"
#include "syntax/ast.hpp"

namespace {

using mv::Arena;


// Allocations of every size, some bigger than any block, are aligned and
// never overlap: each keeps the bytes written into it.
TEST(Arena, AllocationsAreAlignedAndDisjoint) {
    Arena arena;
    struct Piece {
        unsigned char* at;
        std::size_t size;
        unsigned char fill;
    };
    std::vector<Piece> pieces;
    const std::size_t sizes[] = {1, 3, 8, 24, 100, 4096, 20000, 3 * 1024 * 1024, 7};
    const std::size_t aligns[] = {1, 2, 4, 8, 16};
    for (int round = 0; round < 40; ++round) {
        for (std::size_t size : sizes) {
            std::size_t align = aligns[(round + size) % 5];
            auto* at = static_cast<unsigned char*>(arena.allocate(size, align));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % align, 0u) << size << " at " << align;
            unsigned char fill = static_cast<unsigned char>(pieces.size());
            std::memset(at, fill, size);
            pieces.push_back({at, size, fill});
        }
    }
    for (const Piece& p : pieces)
        for (std::size_t i = 0; i < p.size; i += 997) ASSERT_EQ(p.at[i], p.fill);
}

TEST(Arena, KeptTokensAndTextOutliveLaterAllocations) {
    Arena arena;
    mv::TokenStream tokens{mv::make_ident("first"), mv::make_punct(',')};
    mv::TokenRun kept = arena.keep(tokens);
    std::string_view text = arena.text("some text");
    for (int i = 0; i < 2000; ++i) {
        arena.keep({mv::make_ident(arena.text("filler" + std::to_string(i)))});
        arena.text(std::string(100, 'x'));
    }
    ASSERT_EQ(kept.entries(), 2u);
    EXPECT_TRUE(kept.data()[0].is_ident("first"));
    EXPECT_TRUE(kept.data()[1].is_punct(','));
    EXPECT_EQ(text, "some text");
}

// A run made from another shares nothing it could write into: appending to
// either leaves the other as it was.
TEST(ArenaRun, AppendedLeavesTheOriginal) {
    Arena arena;
    mv::Run<int> original;
    for (int i = 0; i < 3; ++i) original.push_back(arena, i);  // capacity left over
    mv::Run<int> longer = original.appended(arena, 10);
    original.push_back(arena, 20);
    ASSERT_EQ(longer.size(), 4u);
    EXPECT_EQ(longer[3], 10);
    ASSERT_EQ(original.size(), 4u);
    EXPECT_EQ(original[3], 20);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(longer[i], i);
}

// A separator kept joint (a trailing `+` glued to `>`) is alone once an item
// follows it; the original list keeps its token.
TEST(ArenaRun, AppendedItemAfterAJointSeparator) {
    Arena arena;
    mv::TokenRun joint = arena.keep({mv::make_punct('+', mv::Spacing::Joint)});
    mv::syn::Punctuated<int> list;
    list.items.push_back(arena, 1);
    list.seps.push_back(arena, joint);
    mv::syn::Punctuated<int> more = list.appended(arena, 2, arena.keep({mv::make_punct('+')}));
    ASSERT_EQ(more.size(), 2u);
    ASSERT_EQ(more.seps.size(), 1u);
    EXPECT_EQ(more.seps[0].front().spacing, mv::Spacing::Alone);
    EXPECT_EQ(list.seps[0].front().spacing, mv::Spacing::Joint);
}

}  // namespace
