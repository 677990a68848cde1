// The lists of the core's owning elements (an error's messages, a
// template's pieces): a growable array whose storage management is one
// non-template core shared by every element type. A List<T> only adds the
// three element operations the core calls through a small table; its members
// are defined out of line and, for an error's messages, instantiated once
// (token.cpp; see the `MV_LIST_MEMBERS(extern, ...)` declaration), where
// std::vector would be instantiated per element type in every translation
// unit. Syntax nodes, plain data in an arena, are held in runs instead
// (`syntax/arena.hpp`); tokens, plain data too, in flat streams
// (`syntax/token.hpp`).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mv {

// How the core moves, copies and destroys the elements it does not know, a
// run of `count` at a time: one indirect call per run keeps the per-element
// work in typed, inlined loops.
struct ElementOps {
    std::size_t size;
    // Move-constructs at `to` from `from`, then destroys `from`; the runs may
    // overlap.
    void (*relocate)(void* to, void* from, std::size_t count) noexcept;
    // Copy-constructs at `to`; if a copy fails, the ones made are destroyed.
    void (*copy)(void* to, const void* from, std::size_t count);
    void (*destroy)(void* at, std::size_t count) noexcept;
};

class ListCore {
public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

protected:
    ListCore() = default;
    ListCore(const ListCore&) = delete;
    ListCore& operator=(const ListCore&) = delete;

    // The uninitialized slot after the last element, growing the storage
    // geometrically; the caller constructs the element and counts it.
    void* append_slot(const ElementOps& ops);
    // Copies every element of `other` into this empty list; on a failed copy
    // nothing is kept.
    void copy_from(const ListCore& other, const ElementOps& ops);
    // Takes the storage of `other`, which is left empty.
    void take(ListCore& other) noexcept {
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    void destroy_last(const ElementOps& ops) noexcept;
    // Room for at least `count` elements.
    void reserve(std::size_t count, const ElementOps& ops);
    // Copies `count` elements from `first` into the list before `pos`; on a
    // failed copy the list is as it was.
    void insert_copies(std::size_t pos, const void* first, std::size_t count, const ElementOps& ops);
    // Moves every element of `other` into this list before `pos`; `other` is
    // left empty.
    void splice(std::size_t pos, ListCore& other, const ElementOps& ops);
    // Destroys the elements; `release` also frees the storage.
    void destroy_elements(const ElementOps& ops, bool release) noexcept;
    [[noreturn]] static void throw_out_of_range();

    void* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

template <typename T>
class List : public ListCore {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    List() = default;
    List(std::initializer_list<T> init) { insert_copies(0, init.begin(), init.size(), ops); }
    List(const T* first, const T* last) { insert_copies(0, first, std::size_t(last - first), ops); }
    List(const List& other);
    List(List&& other) noexcept { take(other); }
    List& operator=(const List& other);
    List& operator=(List&& other) noexcept {
        // Freed after taking, since the old elements may own `other`.
        if (this != &other) {
            List old(std::move(*this));
            take(other);
        }
        return *this;
    }
    // Inline, so that the many empty lists of a tree cost no call.
    ~List() {
        if (data_) destroy_elements(ops, true);
    }

    // Taken by value, so that an element of this list can be appended too.
    void push_back(T value);
    // An element made in place at the end: no temporary to move and destroy.
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        T* slot = new (append_slot(ops)) T(std::forward<Args>(args)...);
        ++size_;
        return *slot;
    }
    void pop_back();
    void clear();
    void reserve(std::size_t count) { ListCore::reserve(count, ops); }
    // Copies [first, last), which must not lie in this list, before `pos`.
    T* insert(const T* pos, const T* first, const T* last) {
        std::size_t at = std::size_t(pos - data());
        insert_copies(at, first, std::size_t(last - first), ops);
        return data() + at;
    }
    T* insert(const T* pos, T value) {
        std::size_t at = std::size_t(pos - data());
        List one;
        one.push_back(std::move(value));
        splice(at, one, ops);
        return data() + at;
    }
    // Moves the elements of `tail` to the end; `tail` is left empty.
    void append(List&& tail) { splice(size_, tail, ops); }

    // For code that keeps the elements in a std::vector of its own; only
    // instantiated where used.
    template <typename V>
        requires std::is_same_v<V, std::vector<T>>
    operator V() && {
        V out;
        out.reserve(size_);
        for (T& element : *this) out.push_back(std::move(element));
        clear();
        return out;
    }

    T* data() { return static_cast<T*>(data_); }
    const T* data() const { return static_cast<const T*>(data_); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& at(std::size_t i) { return i < size_ ? data()[i] : (throw_out_of_range(), data()[0]); }
    const T& at(std::size_t i) const { return i < size_ ? data()[i] : (throw_out_of_range(), data()[0]); }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[size_ - 1]; }
    const T& back() const { return data()[size_ - 1]; }

private:
    static const ElementOps ops;
};

// The out-of-line members of List<T>, for explicit instantiation (`PREFIX`
// empty) or its declaration (`PREFIX` extern); the accessors stay inline.
#define MV_LIST_MEMBERS(PREFIX, T)                                   \
    PREFIX template List<T>::List(const List<T>&);                   \
    PREFIX template List<T>& List<T>::operator=(const List<T>&);     \
    PREFIX template void List<T>::push_back(T);                      \
    PREFIX template void List<T>::pop_back();                        \
    PREFIX template void List<T>::clear();                           \
    PREFIX template const ElementOps List<T>::ops;

// Lists of names, which cold code keeps in many places: instantiated once,
// in list.cpp.
MV_LIST_MEMBERS(extern, std::string_view)

// ---- Out-of-line members ---------------------------------------------------

namespace list_detail {
template <typename T>
void relocate(void* to, void* from, std::size_t count) noexcept {
    T* target = static_cast<T*>(to);
    T* source = static_cast<T*>(from);
    auto one = [&](std::size_t i) {
        new (target + i) T(std::move(source[i]));
        source[i].~T();
    };
    if (target <= source)
        for (std::size_t i = 0; i < count; ++i) one(i);
    else
        for (std::size_t i = count; i-- > 0;) one(i);
}
template <typename T>
void copy(void* to, const void* from, std::size_t count) {
    T* target = static_cast<T*>(to);
    const T* source = static_cast<const T*>(from);
    std::size_t made = 0;
    try {
        for (; made < count; ++made) new (target + made) T(source[made]);
    } catch (...) {
        while (made > 0) target[--made].~T();
        throw;
    }
}
template <typename T>
void destroy(void* at, std::size_t count) noexcept {
    T* elements = static_cast<T*>(at);
    while (count > 0) elements[--count].~T();
}
}  // namespace list_detail

template <typename T>
const ElementOps List<T>::ops = {sizeof(T), &list_detail::relocate<T>, &list_detail::copy<T>,
                                 &list_detail::destroy<T>};

template <typename T>
List<T>::List(const List& other) {
    copy_from(other, ops);
}

template <typename T>
List<T>& List<T>::operator=(const List& other) {
    if (this != &other) *this = List(other);
    return *this;
}

template <typename T>
void List<T>::push_back(T value) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the core allocates with the default alignment");
    new (append_slot(ops)) T(std::move(value));
    ++size_;
}

template <typename T>
void List<T>::pop_back() {
    destroy_last(ops);
}

template <typename T>
void List<T>::clear() {
    destroy_elements(ops, false);
}

}  // namespace mv
