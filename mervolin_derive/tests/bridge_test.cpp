// The token buffer format between the Rust bridge and the core.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bridge.hpp"
#include "syntax/lexer.hpp"

namespace {

using namespace mv;

// A readable rendering of encoded output: one line per record.
std::vector<std::string> records(const std::string& buf) {
    // The tag is consumed before the switch, so in each case `i` is at the first payload byte and
    // must be moved past the whole payload, or the next byte read as a tag is wrong.
    std::vector<std::string> out;
    std::size_t i = 0;
    // Reads four bytes, lowest first. Each goes through `uint8_t` because a plain char may be
    // signed: 0x80 would otherwise widen to 0xFFFFFF80 and spoil the upper bytes.
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(buf[at])) | std::uint32_t(std::uint8_t(buf[at + 1])) << 8 |
               std::uint32_t(std::uint8_t(buf[at + 2])) << 16 | std::uint32_t(std::uint8_t(buf[at + 3])) << 24;
    };
    while (i < buf.size()) {
        auto tag = std::uint8_t(buf[i++]);
        switch (tag) {
            // A text record has a length and its bytes but no span, which is why it can only carry
            // tokens at the call site.
            case bridge::TEXT: {
                auto n = u32(i);
                out.push_back("text " + buf.substr(i + 4, n));
                i += 4 + n;
                break;
            }
            // Both have the same payload: span, length, then the bytes from offset 8.
            case bridge::IDENT:
            case bridge::LITERAL: {
                auto span = u32(i);
                auto n = u32(i + 4);
                out.push_back(std::string(tag == bridge::IDENT ? "ident " : "lit ") + buf.substr(i + 8, n) + "@" +
                              std::to_string(span));
                i += 8 + n;
                break;
            }
            // Six bytes: the span, the character and a flag that is nonzero for a joint punct.
            case bridge::PUNCT:
                out.push_back(std::string("punct ") + buf[i + 4] + (buf[i + 5] ? " joint" : "") + "@" +
                              std::to_string(u32(i)));
                i += 6;
                break;
            case bridge::GROUP_OPEN:
                out.push_back("open " + std::to_string(int(buf[i + 4])) + "@" + std::to_string(u32(i)));
                i += 5;
                break;
            case bridge::GROUP_CLOSE:
                out.push_back("close");
                break;
            // The length of an unknown record is not known either, so the walk stops; the `?`
            // makes the comparison in the test fail visibly.
            default:
                out.push_back("?");
                return out;
        }
    }
    return out;
}

TEST(BridgeEncode, CallSiteRunsBecomeOneTextRecord) {
    TokenStream ts;
    ts.push_back(make_ident("impl"));
    append_operator(ts, "::");
    ts.push_back(make_ident("x"));
    extend(ts, make_group(Delimiter::Brace, {make_literal("1")}));
    // The brace group gets no open and close records: nothing in it has a span of its own, so it
    // is written as text with its neighbours.
    EXPECT_EQ(records(bridge::encode_output(ts)), (std::vector<std::string>{"text impl :: x {1}"}));
}

TEST(BridgeEncode, SpannedTokensAreSentOneByOneAndTheirGroupsOpened) {
    // One spanned token inside the group is enough to have the group sent as open and close
    // records, while `a` beside it still goes out as text. The 0 in `open 0@0` is the value of
    // `Delimiter::Parenthesis`.
    TokenStream inner{make_ident("a"), make_ident("T", 7)};
    TokenStream ts{make_ident("fn")};
    extend(ts, make_group(Delimiter::Parenthesis, inner));
    ts.push_back(make_ident("end"));
    EXPECT_EQ(records(bridge::encode_output(ts)),
              (std::vector<std::string>{"text fn", "open 0@0", "text a", "ident T@7", "close", "text end"}));
}

TEST(BridgeEncode, JointChainsAreNeverSplitAcrossText) {
    // `::` whose second colon has a span of its own: both colons go out as
    // puncts, so the first keeps its jointness.
    TokenStream ts{make_ident("a"), make_punct(':', Spacing::Joint), make_punct(':', Spacing::Alone, 3),
                   make_ident("b")};
    EXPECT_EQ(records(bridge::encode_output(ts)),
              (std::vector<std::string>{"text a", "punct : joint@0", "punct :@3", "text b"}));

    // A lifetime's tick is glued to its name.
    TokenStream lt{make_punct('\'', Spacing::Joint), make_ident("a", 4)};
    EXPECT_EQ(records(bridge::encode_output(lt)), (std::vector<std::string>{"punct ' joint@0", "ident a@4"}));
}

TEST(BridgeEncode, InvisibleGroupsAreNeverText) {
    // A `None` group has no characters in source text, so as text the grouping would be lost. It
    // needs records even at the call site; 3 is its value in `Delimiter`.
    TokenStream ts = make_group(Delimiter::None, {make_ident("u8")});
    EXPECT_EQ(records(bridge::encode_output(ts)), (std::vector<std::string>{"open 3@0", "text u8", "close"}));
}

std::string encode_input_by_hand() {
    // Writes `struct { :1u8 }` with spans 1 to 4, byte by byte and without the encoder, so the
    // decoder is tested against the layout itself. The tests below rely on its offsets: the first
    // record takes 15 bytes, with the tag at 0, the span at 1 and the length at 5.
    std::string b;
    auto u32 = [&](std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b.push_back(char((v >> (8 * k)) & 0xff));
    };
    b.push_back(char(bridge::IDENT));
    u32(1);
    u32(6);
    b += "struct";
    b.push_back(char(bridge::GROUP_OPEN));
    u32(2);
    // The delimiter byte, 1 for `Delimiter::Brace`.
    b.push_back(1);
    b.push_back(char(bridge::PUNCT));
    u32(3);
    b.push_back(':');
    // The joint flag of the colon.
    b.push_back(1);
    b.push_back(char(bridge::LITERAL));
    u32(4);
    u32(3);
    b += "1u8";
    b.push_back(char(bridge::GROUP_CLOSE));
    return b;
}

TEST(BridgeDecode, RebuildsTreesWithSpans) {
    std::string b = encode_input_by_hand();
    // The decoded tokens view `b`, so it must stay alive and unchanged while `ts` is used.
    auto ts = bridge::decode_input(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
    ASSERT_TRUE(ts.ok());
    // One flat array: the group's entry, then its contents.
    ASSERT_EQ(ts->entries(), 4u);
    // The top level holds `struct` and the group; the group's two contents count in `entries`
    // only.
    ASSERT_EQ(ts->level_size(), 2u);
    const TokenTree* t = ts->data();
    EXPECT_TRUE(t[0].is_ident("struct"));
    EXPECT_EQ(t[0].span, 1u);
    const TokenTree& g = t[1];
    ASSERT_TRUE(g.is_group(Delimiter::Brace));
    EXPECT_EQ(g.span, 2u);
    ASSERT_EQ(g.count, 2u);
    EXPECT_TRUE(t[2].is_punct(':'));
    EXPECT_EQ(t[2].spacing, Spacing::Joint);
    EXPECT_EQ(t[3].text, "1u8");
    EXPECT_EQ(t[3].span, 4u);
    // The texts are views of the buffer, not copies.
    EXPECT_GE(t[3].text.data(), b.data());
    // Together with the line above, this checks that the text starts inside the buffer.
    EXPECT_LT(t[3].text.data(), b.data() + b.size());
}

TEST(BridgeDecode, MalformedBuffersAreErrorsNotCrashes) {
    std::string good = encode_input_by_hand();
    // Every truncation of a valid buffer, and a few corruptions. Only the
    // prefix that ends right after the first record (`struct`) is complete.
    const std::size_t first_record = 1 + 4 + 4 + 6;
    // A cut at any other place either splits a record or leaves the group open: the first 21
    // bytes, for example, are two whole records but lack the close.
    for (std::size_t n = 1; n < good.size(); ++n) {
        auto ts = bridge::decode_input(reinterpret_cast<const std::uint8_t*>(good.data()), n);
        EXPECT_EQ(ts.ok(), n == first_record) << "prefix of " << n << " bytes";
    }
    std::string bad_tag = good;
    bad_tag[0] = 42;
    EXPECT_FALSE(bridge::decode_input(reinterpret_cast<const std::uint8_t*>(bad_tag.data()), bad_tag.size()).ok());
    std::string huge_len = good;
    // Bytes 5 to 8 are the length of the first record, lowest first. Changing the first and last
    // turns 6 into 0x7F0000FF, far beyond the end of the buffer.
    huge_len[5] = char(0xff);
    huge_len[8] = char(0x7f);
    EXPECT_FALSE(bridge::decode_input(reinterpret_cast<const std::uint8_t*>(huge_len.data()), huge_len.size()).ok());
    // A close with no group open.
    std::string stray_close(1, char(bridge::GROUP_CLOSE));
    EXPECT_FALSE(bridge::decode_input(reinterpret_cast<const std::uint8_t*>(stray_close.data()), 1).ok());
}

TEST(BridgeEntry, AlwaysAnswersWithABufferToFree) {
    // These tokens form a struct without a name, which is no valid item, yet the entry must return
    // 0 and hand out a buffer.
    std::string b = encode_input_by_hand();
    std::uint8_t* out = nullptr;
    std::size_t len = 0;
    ASSERT_EQ(mervolin_derive_expand(reinterpret_cast<const std::uint8_t*>(b.data()), b.size(), 0, &out, &len), 0);
    ASSERT_NE(out, nullptr);
    // The buffer belongs to the core and goes back to it with its length. This has to happen
    // before `out` is reused for the second call.
    mervolin_derive_free(out, len);

    // A malformed buffer answers with compile errors, not a failure.
    ASSERT_EQ(mervolin_derive_expand(reinterpret_cast<const std::uint8_t*>(b.data()), 3, 0, &out, &len), 0);
    // Copied out first, so that the search does not depend on the buffer that is freed next.
    std::string text(reinterpret_cast<char*>(out), len);
    EXPECT_NE(text.find("compile_error"), std::string::npos);
    mervolin_derive_free(out, len);
}

// Builds input buffers record by record; spans count from 1 in order.
class InputBuilder {
public:
    InputBuilder& word(bridge::Record tag, std::string_view text) {
        buf_.push_back(char(tag));
        // Counted up before use, so the first record gets span 1 and none gets 0, the call site.
        u32(++span_);
        u32(std::uint32_t(text.size()));
        buf_ += text;
        return *this;
    }
    InputBuilder& punct(char c) {
        buf_.push_back(char(bridge::PUNCT));
        u32(++span_);
        buf_.push_back(c);
        // The spacing byte: puncts built here are never joint.
        buf_.push_back(0);
        return *this;
    }
    InputBuilder& open(std::uint8_t delimiter, std::size_t n = 1) {
        for (std::size_t i = 0; i < n; ++i) {
            buf_.push_back(char(bridge::GROUP_OPEN));
            // Each group takes a span of its own, so in a buffer of nothing but opens the n-th
            // group has span n. The nesting test finds the refused group this way.
            u32(++span_);
            buf_.push_back(char(delimiter));
        }
        return *this;
    }
    InputBuilder& close(std::size_t n = 1) {
        // A close record is its tag alone, so n closes are n equal bytes, and no span is used up.
        buf_.append(n, char(bridge::GROUP_CLOSE));
        return *this;
    }
    const std::string& bytes() const { return buf_; }
    // The pointer is valid only until the builder is appended to or destroyed.
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(buf_.data()); }

private:
    void u32(std::uint32_t v) {
        for (int k = 0; k < 4; ++k) buf_.push_back(char((v >> (8 * k)) & 0xff));
    }
    std::string buf_;
    std::uint32_t span_ = 0;
};

// Tokens the compiler never makes would make the bridge panic when they come
// back out: the decoder refuses them.
TEST(BridgeDecode, RefusesTokensTheCompilerCannotMake) {
    // The builder is held by value: the chained calls return a reference to a temporary, which is
    // copied into the case before that temporary ends.
    struct Case {
        const char* name;
        InputBuilder input;
        bool ok;
    };
    const Case cases[] = {
        {"plain ident", InputBuilder().word(bridge::IDENT, "struct"), true},
        {"raw ident", InputBuilder().word(bridge::IDENT, "r#type"), true},
        {"empty ident", InputBuilder().word(bridge::IDENT, ""), false},
        {"ident with a space", InputBuilder().word(bridge::IDENT, "a b"), false},
        {"ident starting with a digit", InputBuilder().word(bridge::IDENT, "1a"), false},
        {"empty literal", InputBuilder().word(bridge::LITERAL, ""), false},
        {"punct", InputBuilder().punct('#'), true},
        {"letter as punct", InputBuilder().punct('a'), false},
        {"NUL as punct", InputBuilder().punct('\0'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bridge::decode_input(c.input.data(), c.input.bytes().size()).ok(), c.ok) << c.name;
}

// `struct S { x: ((( ... u8 ... ))) }` with `depth` parentheses.
InputBuilder deep_field(std::size_t depth) {
    InputBuilder b;
    b.word(bridge::IDENT, "struct").word(bridge::IDENT, "S").open(1).word(bridge::IDENT, "x").punct(':');
    // The parentheses lie inside the struct's brace, so the deepest group is at level `depth` + 1.
    // The last `close` ends the brace.
    b.open(0, depth).word(bridge::IDENT, "u8").close(depth).close();
    return b;
}

// The one nesting limit, before anything builds or walks the tree: the
// decoder refuses the first group past it, at that group, as the lexer does.
TEST(BridgeDecode, NestingBeyondTheLimitIsOneErrorAtTheFirstGroupTooDeep) {
    std::string groups(max_nesting_depth, '(');
    const std::string deepest = groups + std::string(max_nesting_depth, ')');
    EXPECT_TRUE(lex(deepest));
    SourceMap map;
    // One pair more than `deepest`: 129 opening and 129 closing parentheses with a limit of 128.
    const std::string deeper = "(" + groups + ")" + std::string(max_nesting_depth, ')');
    auto lexed = lex(deeper, &map);
    ASSERT_FALSE(lexed);
    EXPECT_EQ(lexed.error().first_message(), nesting_too_deep);
    // The columns count from 1 and the text is only parentheses up to there, so the first group
    // too deep, the 129th, is at column 129.
    EXPECT_EQ(map.range(lexed.error().messages()[0].start).first.column, max_nesting_depth + 1);

    InputBuilder ok;
    // Exactly the limit is still accepted, which pins the boundary from both sides.
    ok.open(0, max_nesting_depth).close(max_nesting_depth);
    EXPECT_TRUE(bridge::decode_input(ok.data(), ok.bytes().size()));
    InputBuilder deep;
    deep.open(0, max_nesting_depth + 1).close(max_nesting_depth + 1);
    auto decoded = bridge::decode_input(deep.data(), deep.bytes().size());
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().first_message(), nesting_too_deep);
    // The builder numbers spans from 1, so the 129th open has span 129, the same group the lexer
    // names above.
    EXPECT_EQ(decoded.error().messages()[0].start, Span(max_nesting_depth + 1));
}

// Far deeper than rustc would ever hand over; on an ordinary stack.
TEST(BridgeEntry, AMillionLevelsDeepIsACompileError) {
    for (bool closed : {true, false}) {
        InputBuilder b = deep_field(1000000);
        // Opens take 6 bytes and closes 1, about 7 million bytes in all. Half of that ends among
        // the opens, so the truncated input is over 500,000 groups deep and never closed. Both
        // forms must give the nesting error.
        std::string bytes = closed ? b.bytes() : b.bytes().substr(0, b.bytes().size() / 2);
        std::uint8_t* out = nullptr;
        std::size_t len = 0;
        ASSERT_EQ(mervolin_derive_expand(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), 0, &out,
                                         &len),
                  0);
        auto lines = records(std::string(reinterpret_cast<char*>(out), len));
        mervolin_derive_free(out, len);
        bool message = false;
        // The message may stand in any kind of record, so every rendered line is searched for it.
        for (const auto& l : lines) message = message || l.find(nesting_too_deep) != std::string::npos;
        EXPECT_TRUE(message) << (closed ? "closed" : "truncated");
    }
}

// However deep, a stream is one array: nothing recurses to build, walk
// one level of, or free it.
TEST(TokenTree, DeepStreamsAreOneArray) {
    constexpr std::size_t depth = 1000000;
    TokenStream deep;
    std::vector<std::size_t> open;
    // Each group's entry comes before its contents, so the index kept for level `i` is `i`.
    for (std::size_t i = 0; i < depth; ++i) open.push_back(deep.open_group(Delimiter::Parenthesis, call_site));
    deep.push_back(make_ident("u8"));
    // Closed from the innermost out. All groups end at the same place, so the one at index `i`
    // gets the count `depth` - `i`: 1 for the innermost, which holds only `u8`, and a million for
    // the outermost.
    while (!open.empty()) {
        deep.close_group(open.back());
        open.pop_back();
    }
    EXPECT_EQ(deep.entries(), depth + 1);
    EXPECT_EQ(deep.level_size(), 1u);
    EXPECT_EQ(deep.front().count, depth);
    // `back` walks the top level, so it gives the outer group and not the last entry of the array,
    // `u8`.
    EXPECT_TRUE(deep.back().is_group());
    TokenStream copy = deep;
    EXPECT_EQ(copy.entries(), depth + 1);
}

// Misuse of a Result is an exception the C ABI entry turns into a compile
// error, not an assertion that aborts the compiler.
TEST(ResultMisuse, Throws) {
    // Asking a result for the side it does not hold must throw, in both directions.
    Result<int> failed(Error("no", call_site));
    EXPECT_THROW((void)failed.value(), std::logic_error);
    Result<int> fine(1);
    EXPECT_THROW((void)fine.error(), std::logic_error);
    Result<int> moved(Error("gone", call_site));
    // Taking the error from an rvalue moves it out, message included.
    Error taken = std::move(moved).error();
    EXPECT_EQ(taken.first_message(), "gone");
    Result<int> from(std::move(failed));
    EXPECT_EQ(from.error().first_message(), "no");
    // After the move `failed` holds neither a value nor an error: it is not ok, and asking for its
    // error throws as well. Code that moves a result on must not read the old one for its message.
    EXPECT_FALSE(failed.ok());
    EXPECT_THROW((void)failed.error(), std::logic_error);
}

}  // namespace
