/*
 * Manages the storage behind List<T> as raw bytes, leaving every typed action to the ElementOps
 * table passed in by the caller. Slots from size_ up to capacity_ are uninitialized, and elements
 * are counted only once they are constructed, so a throwing copy leaves no half-built element in
 * the count. Growth allocates the new block before touching the old one. Copies at the end are
 * built in place; copies elsewhere are gathered in a second core and then moved in by splice.
 */
#include "syntax/list.hpp"

#include <stdexcept>

namespace mv {

namespace list_detail {
std::byte* at(void* data, std::size_t index, const ElementOps& ops) {
    return static_cast<std::byte*>(data) + index * ops.size;
}

// Geometric growth, so that appending one element at a time stays linear.
std::size_t grown_capacity(std::size_t capacity, std::size_t needed) {
    // Capacity 4 with 5 needed gives 8; with 20 needed it gives 20.
    std::size_t doubled = capacity ? 2 * capacity : 4;
    return doubled > needed ? doubled : needed;
}
}  // namespace list_detail

void* ListCore::append_slot(const ElementOps& ops) {
    if (size_ == capacity_) reserve(list_detail::grown_capacity(capacity_, size_ + 1), ops);
    return list_detail::at(data_, size_, ops);
}

void ListCore::reserve(std::size_t count, const ElementOps& ops) {
    if (count <= capacity_) return;
    void* grown = ::operator new(count * ops.size);
    // An empty list may have null data_, so there is nothing to relocate. Relocation cannot throw,
    // so after the allocation the growth always completes.
    if (size_ > 0) ops.relocate(grown, data_, size_);
    ::operator delete(data_);
    data_ = grown;
    capacity_ = count;
}

void ListCore::insert_copies(std::size_t pos, const void* first, std::size_t count, const ElementOps& ops) {
    if (count == 0) return;
    if (pos != size_) {
        // Copied aside first, so that a failed copy leaves the list untouched.
        ListCore copies;
        // Recurses only once: `copies` is empty, so position 0 is its end.
        copies.insert_copies(0, first, count, ops);
        try {
            splice(pos, copies, ops);
        } catch (...) {
            // ListCore has no destructor, so both paths must release this storage by hand.
            copies.destroy_elements(ops, true);
            throw;
        }
        copies.destroy_elements(ops, true);  // its storage, now empty
        return;
    }
    const bool was_unallocated = capacity_ == 0;
    if (size_ + count > capacity_) reserve(list_detail::grown_capacity(capacity_, size_ + count), ops);
    try {
        ops.copy(list_detail::at(data_, size_, ops), first, count);
    } catch (...) {
        // Storage this call allocated goes back too: a constructor that
        // fails here leaves nothing to free.
        if (was_unallocated) destroy_elements(ops, true);
        throw;
    }
    size_ += count;
}

void ListCore::splice(std::size_t pos, ListCore& other, const ElementOps& ops) {
    const std::size_t count = other.size_;
    if (count == 0) return;
    // Adopting the other block is right only when this list owns none; otherwise its own block
    // would leak.
    if (size_ == 0 && capacity_ == 0) {
        take(other);
        return;
    }
    const std::size_t tail = size_ - pos;
    if (size_ + count > capacity_) {
        // Allocated before anything moves: a failure changes neither list.
        std::size_t capacity = list_detail::grown_capacity(capacity_, size_ + count);
        void* grown = ::operator new(capacity * ops.size);
        if (pos > 0) ops.relocate(grown, data_, pos);
        if (tail > 0) ops.relocate(list_detail::at(grown, pos + count, ops), list_detail::at(data_, pos, ops), tail);
        ::operator delete(data_);
        data_ = grown;
        capacity_ = capacity;
    } else if (tail > 0) {
        // Opens a gap of `count` slots; the runs may overlap, which relocate allows.
        ops.relocate(list_detail::at(data_, pos + count, ops), list_detail::at(data_, pos, ops), tail);
    }
    ops.relocate(list_detail::at(data_, pos, ops), other.data_, count);
    size_ += count;
    // The elements were destroyed by relocation and must not be destroyed again; `other` keeps its
    // block.
    other.size_ = 0;
}

void ListCore::copy_from(const ListCore& other, const ElementOps& ops) {
    if (other.size_ == 0) return;
    // Overwrites data_ without freeing it, so the list must own no storage yet.
    data_ = ::operator new(other.size_ * ops.size);
    capacity_ = other.size_;
    try {
        ops.copy(data_, other.data_, other.size_);
    } catch (...) {
        destroy_elements(ops, true);
        throw;
    }
    size_ = other.size_;
}

void ListCore::destroy_last(const ElementOps& ops) noexcept {
    if (size_ == 0) return;
    --size_;
    ops.destroy(list_detail::at(data_, size_, ops), 1);
}

void ListCore::destroy_elements(const ElementOps& ops, bool release) noexcept {
    if (size_ > 0) ops.destroy(data_, std::exchange(size_, 0));
    if (release) {
        ::operator delete(data_);
        data_ = nullptr;
        capacity_ = 0;
    }
}

void ListCore::throw_out_of_range() { throw std::out_of_range("mervolin_derive: a syntax list read past its end"); }

MV_LIST_MEMBERS(, std::string_view)

}  // namespace mv
