#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <utility>
#include <vector>

namespace kx {

/// Keeps reference-counted engine objects for reuse. The pool holds one reference to every
/// object it knows, free or lent; a lent object counts as free again once the unused test
/// accepts it (by default: only the pool still holds it).
template <typename T>
class Pool {
public:
    using Creator = std::function<T*()>;
    using Recycler = std::function<void(T*)>;
    using UnusedTest = std::function<bool(T*)>;

    explicit Pool(Creator creator, Recycler recycler = {}, UnusedTest unusedTest = onlyThePoolHoldsIt)
        : creator_(std::move(creator)), recycler_(std::move(recycler)), unusedTest_(std::move(unusedTest)) {}

    ~Pool() {
        for (T* object : free_) {
            object->release();
        }
        for (T* object : lent_) {
            object->release();
        }
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    /// Lends an object: a free one if there is one, otherwise a new one (null when the creator
    /// could make none). The pool keeps its reference; like every engine `create`, the object
    /// comes with one more that the autorelease pool drops at the end of the frame, so that it is
    /// not taken back before the caller has had the frame to hold it.
    T* pop() {
        check_for_unused_instances();
        if (free_.empty()) {
            T* created = creator_();
            if (created == nullptr) {
                return nullptr;
            }
            free_.push_back(retained(created));
        }
        T* object = free_.front();
        free_.pop_front();
        lent_.push_back(object);
        object->retain();
        object->autorelease();
        return object;
    }

    /// Takes an object back as free, off the lent list if it was lent. An object that is free
    /// already stays free once.
    void push(T* object, bool recycle) {
        if (std::find(free_.begin(), free_.end(), object) != free_.end()) {
            return;
        }
        auto lent = std::find(lent_.begin(), lent_.end(), object);
        if (lent != lent_.end()) {
            lent_.erase(lent);
        } else {
            object->retain();
        }
        if (recycle && recycler_) {
            recycler_(object);
        }
        free_.push_back(object);
    }

    /// Creates objects until free and lent objects number at least `count`.
    void reserve(std::size_t count) {
        while (free_.size() + lent_.size() < count) {
            T* created = creator_();
            if (created == nullptr) {
                return;
            }
            free_.push_back(retained(created));
        }
    }

    /// Takes back, recycled, every lent object that the unused test accepts.
    void check_for_unused_instances() {
        for (auto it = lent_.begin(); it != lent_.end();) {
            T* object = *it;
            if (unusedTest_(object)) {
                it = lent_.erase(it);
                if (recycler_) {
                    recycler_(object);
                }
                free_.push_back(object);
            } else {
                ++it;
            }
        }
    }

    /// Forgets every object, free or lent, that the test accepts, and drops the pool's reference
    /// to it (a lent one stays with whoever holds it).
    void discard(const std::function<bool(T*)>& test) {
        std::vector<T*> gone;
        const auto pick = [&](auto& objects) {
            for (auto it = objects.begin(); it != objects.end();) {
                if (test(*it)) {
                    gone.push_back(*it);
                    it = objects.erase(it);
                } else {
                    ++it;
                }
            }
        };
        pick(free_);
        pick(lent_);
        for (T* object : gone) {
            object->release();
        }
    }

    std::size_t freeCount() const { return free_.size(); }
    std::size_t lentCount() const { return lent_.size(); }

    static bool onlyThePoolHoldsIt(T* object) { return object->getReferenceCount() == 1; }

private:
    static T* retained(T* object) {
        object->retain();
        return object;
    }

    Creator creator_;
    Recycler recycler_;
    UnusedTest unusedTest_;
    std::deque<T*> free_;
    std::list<T*> lent_;
};

} // namespace kx
