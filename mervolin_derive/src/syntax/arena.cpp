/*
 * Serves each request from the front of the newest block and calls malloc only when it does not
 * fit there, so most allocations are a pointer bump. Blocks are chained newest first, which is how
 * assignment and the destructor free them. Runs and kept tokens build on the same allocate call:
 * they copy bytes into fresh storage and leave the old bytes in place, so earlier pointers stay
 * valid until the arena goes.
 */
#include "syntax/arena.hpp"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace mv {

// Blocks grow with the arena, so that a big input takes few of them and a
// small one wastes little.
struct Arena::Block {
    Block* previous;
    std::size_t size;
};

namespace arena_detail {
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kMaxBlock = 1024 * 1024;
// The size of two pointers rounded up to the strictest default alignment, so that the first byte
// after the header suits any allowed align.
constexpr std::size_t kHeader = (sizeof(void*) * 2 + alignof(std::max_align_t) - 1) &
                                ~(alignof(std::max_align_t) - 1);
}  // namespace arena_detail

Arena::Arena(Arena&& other) noexcept
    : blocks_(std::exchange(other.blocks_, nullptr)), next_(std::exchange(other.next_, nullptr)),
      end_(std::exchange(other.end_, nullptr)) {}

Arena& Arena::operator=(Arena&& other) noexcept {
    // Without this test, self-assignment would free the blocks yet keep next_ and end_ pointing
    // into them.
    if (this != &other) {
        while (blocks_) std::free(std::exchange(blocks_, blocks_->previous));
        blocks_ = std::exchange(other.blocks_, nullptr);
        next_ = std::exchange(other.next_, nullptr);
        end_ = std::exchange(other.end_, nullptr);
    }
    return *this;
}

Arena::~Arena() {
    while (blocks_) std::free(std::exchange(blocks_, blocks_->previous));
}

// Needs count to be at least size_, or the copy overruns the new storage. Growth through push_back
// gives capacities 4, 8, 16.
void RunCore::reserve(Arena& arena, std::size_t count, std::size_t size, std::size_t align) {
    if (count > std::uint32_t(-1) || count > std::size_t(-1) / 2 / size) throw std::bad_alloc();
    void* data = arena.allocate(count * size, align);
    if (size_) std::memcpy(data, data_, std::size_t(size_) * size);
    data_ = data;
    capacity_ = std::uint32_t(count);
}

void RunCore::appended_into(RunCore& out, Arena& arena, const void* value, std::size_t size,
                            std::size_t align) const {
    // Room for exactly one more element, so a later push_back on the result has to grow it.
    out.reserve(arena, std::size_t(size_) + 1, size, align);
    char* at = static_cast<char*>(out.data_);
    if (size_) std::memcpy(at, data_, std::size_t(size_) * size);
    std::memcpy(at + std::size_t(size_) * size, value, size);
    out.size_ = size_ + 1;
}

void* Arena::allocate(std::size_t bytes, std::size_t align) {
    // No size wraps around below: a request this big fails as memory does.
    if (bytes > std::size_t(-1) / 2) throw std::bad_alloc();
    // With align 16 and next_ 8 bytes past a boundary, offset is 8 and pad is 8; an aligned next_
    // needs no pad.
    std::size_t offset = std::size_t(reinterpret_cast<std::uintptr_t>(next_) & (align - 1));
    std::size_t pad = offset ? align - offset : 0;
    if (next_ && std::size_t(end_ - next_) >= pad + bytes) {
        void* out = next_ + pad;
        next_ += pad + bytes;
        return out;
    }
    std::size_t size = blocks_ ? blocks_->size * 2 : arena_detail::kFirstBlock;
    if (size > arena_detail::kMaxBlock) size = arena_detail::kMaxBlock;
    // Comes after the cap so that a request above it still gets a block that fits; the next block
    // is capped again. Whatever was left in the previous block is not used any more.
    if (size < bytes + arena_detail::kHeader) size = bytes + arena_detail::kHeader;
    void* raw = std::malloc(size);
    if (!raw) throw std::bad_alloc();
    blocks_ = new (raw) Block{blocks_, size};
    char* start = static_cast<char*>(raw) + arena_detail::kHeader;
    next_ = start + bytes;
    end_ = static_cast<char*>(raw) + size;
    return start;
}

std::string_view Arena::text(std::string_view text) {
    if (text.empty()) return {};
    char* out = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(out, text.data(), text.size());
    return {out, text.size()};
}

TokenRun Arena::keep(TokenRun tokens) {
    if (tokens.empty()) return {};
    if (tokens.entries() > std::size_t(-1) / 2 / sizeof(TokenTree)) throw std::bad_alloc();
    void* out = allocate(tokens.entries() * sizeof(TokenTree), alignof(TokenTree));
    std::memcpy(out, tokens.data(), tokens.entries() * sizeof(TokenTree));
    return TokenRun(static_cast<const TokenTree*>(out), tokens.entries());
}

const TokenTree* Arena::keep_token(const TokenTree& token) {
    // The change is made on a local copy, which keep then copies into the arena, so the returned
    // pointer does not refer to the stack.
    TokenTree alone = token;
    alone.count = 0;
    return keep(TokenRun(&alone, 1)).data();
}

}  // namespace mv
