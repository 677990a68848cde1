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

// A run of nodes in the arena: the children of a node, read as an array.
// Grown only by the code that builds it (the parser, or a function making a
// new node from an old one): a copied run shares its elements, so appending
// to a copy would write into the original's storage.
template <typename T>
class Run {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T& front() { return data_[0]; }
    const T& front() const { return data_[0]; }
    T& back() { return data_[size_ - 1]; }
    const T& back() const { return data_[size_ - 1]; }

    void push_back(Arena& arena, const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                      "arena nodes are plain data");
        if (size_ == capacity_) grow(arena);
        new (data_ + size_) T(value);
        ++size_;
    }
    // A new run of the elements and `value` after them; this one is unchanged.
    Run appended(Arena& arena, const T& value) const {
        Run out;
        out.reserve(arena, size_ + 1);
        for (const T& element : *this) out.push_back(arena, element);
        out.push_back(arena, value);
        return out;
    }

private:
    void reserve(Arena& arena, std::size_t count) {
        if (count > std::uint32_t(-1) || count > std::size_t(-1) / 2 / sizeof(T)) throw std::bad_alloc();
        T* data = static_cast<T*>(arena.allocate(count * sizeof(T), alignof(T)));
        for (std::uint32_t i = 0; i < size_; ++i) new (data + i) T(data_[i]);
        data_ = data;
        capacity_ = std::uint32_t(count);
    }
    void grow(Arena& arena) { reserve(arena, capacity_ ? std::size_t(capacity_) * 2 : 4); }

    T* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

}  // namespace mv
