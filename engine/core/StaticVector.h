/*
 * Keeps elements in an inline array whose first count_ slots are in use; size, at and iteration
 * stop at that count.
 */
#pragma once

#include <cstddef>
#include <stdexcept>

namespace engine {

// A list of at most N elements in place, without heap memory.
template <typename T, std::size_t N>
class StaticVector {
public:
    static constexpr std::size_t capacity = N;

    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }

    constexpr void push_back(const T& value) {
        // At capacity the value is dropped without an error and the count stays at N.
        if (count_ < N) {
            slots_[count_++] = value;
        }
    }

    constexpr const T& at(std::size_t i) const {
        if (i >= count_) {
            throw std::out_of_range("static_vector");
        }
        return slots_[i];
    }
    // Unlike at, this does no bounds check: i must be below size(), and front and back need a
    // non-empty list.
    constexpr const T& operator[](std::size_t i) const { return slots_[i]; }
    constexpr const T& front() const { return slots_[0]; }
    constexpr const T& back() const { return slots_[count_ - 1]; }

    constexpr const T* begin() const { return slots_; }
    constexpr const T* end() const { return slots_ + count_; }

private:
    std::size_t count_ = 0;
    T slots_[N] = {};
};

} // namespace engine
