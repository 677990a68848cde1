#include "syntax/list.hpp"

#include <stdexcept>

namespace mv {

namespace list_detail {
std::byte* at(void* data, std::size_t index, const ElementOps& ops) {
    return static_cast<std::byte*>(data) + index * ops.size;
}

// Geometric growth, so that appending one element at a time stays linear.
std::size_t grown_capacity(std::size_t capacity, std::size_t needed) {
    std::size_t doubled = capacity ? 2 * capacity : 4;
    return doubled > needed ? doubled : needed;
}

// Relocates `count` elements from `from[first..]` to `to[first + shift..]`,
// last first, so that the ranges may overlap when moving up in one buffer.
void relocate_range(void* to, void* from, std::size_t first, std::size_t count, std::size_t shift,
                    const ElementOps& ops) noexcept {
    for (std::size_t i = first + count; i-- > first;) ops.relocate(at(to, i + shift, ops), at(from, i, ops));
}
}  // namespace list_detail

void* ListCore::append_slot(const ElementOps& ops) {
    if (size_ == capacity_) reserve(list_detail::grown_capacity(capacity_, size_ + 1), ops);
    return list_detail::at(data_, size_, ops);
}

void ListCore::reserve(std::size_t count, const ElementOps& ops) {
    if (count <= capacity_) return;
    void* grown = ::operator new(count * ops.size);
    list_detail::relocate_range(grown, data_, 0, size_, 0, ops);
    ::operator delete(data_);
    data_ = grown;
    capacity_ = count;
}

void ListCore::insert_copies(std::size_t pos, const void* first, std::size_t count, const ElementOps& ops) {
    if (count == 0) return;
    if (pos != size_) {
        // Copied aside first, so that a failed copy leaves the list untouched.
        ListCore copies;
        copies.insert_copies(0, first, count, ops);
        try {
            splice(pos, copies, ops);
        } catch (...) {
            copies.destroy_elements(ops, true);
            throw;
        }
        copies.destroy_elements(ops, true);  // its storage, now empty
        return;
    }
    if (size_ + count > capacity_) reserve(list_detail::grown_capacity(capacity_, size_ + count), ops);
    const std::size_t old_size = size_;
    try {
        for (std::size_t i = 0; i < count; ++i, ++size_)
            ops.copy(list_detail::at(data_, size_, ops), static_cast<const std::byte*>(first) + i * ops.size);
    } catch (...) {
        // A list that was empty gives its storage back too: a constructor
        // that fails here leaves nothing to free.
        if (old_size == 0) destroy_elements(ops, true);
        while (size_ > old_size) destroy_last(ops);
        throw;
    }
}

void ListCore::splice(std::size_t pos, ListCore& other, const ElementOps& ops) {
    const std::size_t count = other.size_;
    if (count == 0) return;
    if (size_ == 0 && capacity_ == 0) {
        take(other);
        return;
    }
    if (size_ + count > capacity_) {
        // Allocated before anything moves: a failure changes neither list.
        std::size_t capacity = list_detail::grown_capacity(capacity_, size_ + count);
        void* grown = ::operator new(capacity * ops.size);
        list_detail::relocate_range(grown, data_, 0, pos, 0, ops);
        list_detail::relocate_range(grown, data_, pos, size_ - pos, count, ops);
        ::operator delete(data_);
        data_ = grown;
        capacity_ = capacity;
    } else {
        list_detail::relocate_range(data_, data_, pos, size_ - pos, count, ops);
    }
    list_detail::relocate_range(list_detail::at(data_, pos, ops), other.data_, 0, count, 0, ops);
    size_ += count;
    other.size_ = 0;
}

void ListCore::copy_from(const ListCore& other, const ElementOps& ops) {
    if (other.size_ == 0) return;
    data_ = ::operator new(other.size_ * ops.size);
    capacity_ = other.size_;
    try {
        for (; size_ < other.size_; ++size_)
            ops.copy(list_detail::at(data_, size_, ops), list_detail::at(other.data_, size_, ops));
    } catch (...) {
        destroy_elements(ops, true);
        throw;
    }
}

void ListCore::take(ListCore& other) noexcept {
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
}

void ListCore::destroy_last(const ElementOps& ops) noexcept {
    if (size_ == 0) return;
    --size_;
    ops.destroy(list_detail::at(data_, size_, ops));
}

void ListCore::destroy_elements(const ElementOps& ops, bool release) noexcept {
    while (size_ > 0) {
        --size_;
        ops.destroy(list_detail::at(data_, size_, ops));
    }
    if (release) {
        ::operator delete(data_);
        data_ = nullptr;
        capacity_ = 0;
    }
}

void ListCore::throw_out_of_range() { throw std::out_of_range("mervolin_derive: a syntax list read past its end"); }

}  // namespace mv
