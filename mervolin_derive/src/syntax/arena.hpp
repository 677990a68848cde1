// The storage of one derive call's syntax trees: nodes, child runs and texts
// are allocated here and freed all at once with the arena, so that nodes are
// plain data, copied as bytes and never destroyed one by one. Every later
// layer holds pointers into it. Token streams the tree refers to and that no
// one else keeps (the tokens of a string literal's contents, tokens the
// derive makes) are kept here too, and the texts the derive makes (through
// `TextScope`, for `store_text`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <type_traits>

#include "syntax/token.hpp"

namespace mv {

class Arena {
public:
    Arena() = default;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    // The blocks move with it: what was allocated stays where it is.
    Arena(Arena&& other) noexcept;
    Arena& operator=(Arena&& other) noexcept;

    // Uninitialized storage for `bytes`, aligned to `align` (at most the
    // default alignment); throws std::bad_alloc when memory runs out.
    void* allocate(std::size_t bytes, std::size_t align);

    // A node of the tree: a copy of `value`, living as long as the arena.
    template <typename T>
    const T* make(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                      "arena nodes are plain data");
        return new (allocate(sizeof(T), alignof(T))) T(value);
    }

    // A copy of `text`.
    std::string_view text(std::string_view text);

    // A copy of `tokens` as long as the arena lives: the run stays valid.
    TokenRun keep(TokenRun tokens);
    TokenRun keep(const TokenStream& tokens) { return keep(TokenRun(tokens)); }
    // One token that is no group, kept.
    const TokenTree* keep_token(const TokenTree& token);

private:
    struct Block;
    Block* blocks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

// Makes `store` the text store of this thread (`store_text`) while it lives;
// the driver installs its arena for a derive call, the CLI, the tests and
// the fuzz targets one of theirs. Scopes nest: the innermost one stores.
class TextScope {
public:
    explicit TextScope(Arena& store);
    ~TextScope();
    TextScope(const TextScope&) = delete;
    TextScope& operator=(const TextScope&) = delete;

private:
    Arena* outer_;
};

// What every run shares, whatever its element type: the storage, grown by
// copying the elements as bytes (they are plain data), out of line once.
class RunCore {
protected:
    // Room for `count` elements of `size` bytes aligned to `align`, the
    // elements kept.
    void reserve(Arena& arena, std::size_t count, std::size_t size, std::size_t align);
    void grow(Arena& arena, std::size_t size, std::size_t align) {
        reserve(arena, capacity_ ? std::size_t(capacity_) * 2 : 4, size, align);
    }
    // Makes `out`, an empty run, the elements of this one and `value` after them.
    void appended_into(RunCore& out, Arena& arena, const void* value, std::size_t size, std::size_t align) const;

    void* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

// A run of nodes in the arena: the children of a node, read as an array.
// Grown only by the code that builds it (the parser, or a function making a
// new node from an old one): a copied run shares its elements, so appending
// to a copy would write into the original's storage.
template <typename T>
class Run : public RunCore {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

    void push_back(Arena& arena, const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                      "arena nodes are plain data");
        if (size_ == capacity_) grow(arena, sizeof(T), alignof(T));
        new (data() + size_) T(value);
        ++size_;
    }
    // A new run of the elements and `value` after them; this one is unchanged.
    Run appended(Arena& arena, const T& value) const {
        static_assert(std::is_trivially_copyable_v<T>, "arena nodes are plain data");
        Run out;
        appended_into(out, arena, &value, sizeof(T), alignof(T));
        return out;
    }

private:
    T* data() { return static_cast<T*>(data_); }
    const T* data() const { return static_cast<const T*>(data_); }
};

}  // namespace mv
