// The error context's own misuse check: a thrown error, never an abort, and
// never a second exception while one is unwinding.
#include <gtest/gtest.h>

#include <stdexcept>

#include "attr/ctxt.hpp"
#include "parse_support.hpp"

namespace {

using mv::attr::Ctxt;

TEST(Ctxt, DroppedUncheckedThrows) {
    EXPECT_THROW({ Ctxt cx(mv::test::test_arena()); }, std::logic_error);
    EXPECT_THROW(
        {
            Ctxt cx(mv::test::test_arena());
            cx.error_at(1, 1, "lost");
        },
        std::logic_error);
}

TEST(Ctxt, CheckedDropIsQuiet) {
    EXPECT_NO_THROW({
        Ctxt cx(mv::test::test_arena());
        cx.error_at(1, 1, "reported");
        EXPECT_FALSE(cx.check().ok());
    });
}

TEST(Ctxt, DroppedWhileUnwindingLetsTheFirstExceptionThrough) {
    EXPECT_THROW(
        {
            Ctxt cx(mv::test::test_arena());
            cx.error_at(1, 1, "never checked");
            throw std::runtime_error("first");
        },
        std::runtime_error);
}

}  // namespace
