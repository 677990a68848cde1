#include "syntax/list.hpp"

#include <stdexcept>

namespace mv {

namespace list_detail {
std::byte* at(void* data, std::size_t index, const ElementOps& ops) {
    return static_cast<std::byte*>(data) + index * ops.size;
}
}  // namespace list_detail

void* ListCore::append_slot(const ElementOps& ops) {
    if (size_ == capacity_) {
        std::size_t capacity = capacity_ ? 2 * capacity_ : 4;
        void* grown = ::operator new(capacity * ops.size);
        for (std::size_t i = 0; i < size_; ++i)
            ops.relocate(list_detail::at(grown, i, ops), list_detail::at(data_, i, ops));
        ::operator delete(data_);
        data_ = grown;
        capacity_ = capacity;
    }
    return list_detail::at(data_, size_, ops);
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
