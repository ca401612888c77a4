/*
 * Drives kx::Pool with objects that count their own references, so each test can tell who still
 * holds one. The pool gets a creator and a recycling function; what it lends is put on the
 * fixture's autorelease list, and endFrame() drops those references as an engine frame would. A
 * test takes objects with pop() or lend(), gives them up with push() or letGo(), and then compares
 * the free, lent, created and living counts. An object whose last reference is the pool's own may
 * be lent again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "libraries/kx-library/KXPool.h"

namespace {

/// A reference-counted object, freed at zero. It starts with none, as an engine object whose
/// autorelease pool has drained, so that the pool's reference is its only one.
class Counted {
public:
    Counted(int& alive, std::vector<Counted*>& autoreleased) : alive_(alive), autoreleased_(autoreleased) { ++alive_; }
    ~Counted() { --alive_; }
    void retain() { ++references_; }
    void release() {
        // The object deletes itself here, so a pointer to it may not be used after the last
        // reference goes.
        if (--references_ == 0) {
            delete this;
        }
    }
    void autorelease() { autoreleased_.push_back(this); }
    int getReferenceCount() const { return references_; }
    int recycled = 0;

private:
    int& alive_;
    std::vector<Counted*>& autoreleased_;
    int references_ = 0;
};

struct PoolFixture : ::testing::Test {
    int alive = 0;
    int created = 0;
    std::vector<Counted*> autoreleased;
    // Declared last and so destroyed first: the objects it releases still write to alive, which
    // must outlive them.
    std::unique_ptr<kx::Pool<Counted>> pool = std::make_unique<kx::Pool<Counted>>(
        [this] {
            ++created;
            return new Counted(alive, autoreleased);
        },
        [](Counted* object) { ++object->recycled; });

    /// The end of a frame: the references handed out with lent objects go.
    void endFrame() {
        // The list is emptied before the loop, so each handed-out reference is released once,
        // however often frames end.
        for (Counted* object : std::exchange(autoreleased, {})) {
            object->release();
        }
    }

    /// Lends an object that the caller holds (as a parent holds a child) until it lets go.
    Counted* lend() {
        Counted* object = pool->pop();
        // The hold comes before the frame's end; otherwise the pool's reference would be the only
        // one left and the next pop could take the object back.
        object->retain();
        endFrame();
        return object;
    }
    void letGo(Counted* object) { object->release(); }
};

TEST_F(PoolFixture, AnObjectLentReturnedAndLentAgainIsOneObjectLentOnce) {
    Counted* first = lend();
    EXPECT_EQ(first->getReferenceCount(), 2) << "the pool and the caller's hold";
    pool->push(first, true);
    letGo(first);
    EXPECT_EQ(pool->lentCount(), 0u);
    EXPECT_EQ(pool->freeCount(), 1u);

    Counted* again = pool->pop();
    endFrame();
    EXPECT_EQ(again, first);
    EXPECT_EQ(pool->lentCount(), 1u);
    EXPECT_EQ(again->recycled, 1);

    // Pushing it twice does not make it free twice: the next two pops are two objects.
    pool->push(again, false);
    pool->push(again, false);
    Counted* one = lend();
    Counted* two = lend();
    EXPECT_NE(one, two);
    // The first pop reused the object pushed twice, and the second had to create another.
    EXPECT_EQ(created, 2);
    letGo(one);
    letGo(two);
}

TEST_F(PoolFixture, AnObjectThatOnlyThePoolHoldsIsTakenBackRecycled) {
    Counted* playing = lend();
    Counted* second = lend();
    EXPECT_NE(playing, second);
    // The object is never pushed; with one reference left, the pool's, the next pop finds it by
    // its count.
    letGo(playing);
    Counted* third = lend();
    EXPECT_EQ(third, playing);
    EXPECT_EQ(third->recycled, 1);
    EXPECT_EQ(pool->lentCount(), 2u);
    EXPECT_EQ(created, 2);
    letGo(second);
    letGo(third);
}

TEST_F(PoolFixture, ReserveCreatesUpToTheCountOfFreeAndLentObjects) {
    Counted* first = lend();
    Counted* second = lend();
    pool->reserve(3);
    EXPECT_EQ(created, 3);
    // Two are lent and one is free, so reaching five takes two more: three free and two lent.
    pool->reserve(5);
    EXPECT_EQ(created, 5);
    EXPECT_EQ(pool->freeCount(), 3u);
    EXPECT_EQ(pool->lentCount(), 2u);
    letGo(first);
    letGo(second);
}

TEST_F(PoolFixture, ThePoolReleasesWhatItHoldsWhenItEnds) {
    Counted* held = lend();
    // The first object is still held, so this lends a second one, which is left to the pool alone
    // and dies with it.
    letGo(lend());
    pool.reset();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(held->getReferenceCount(), 1);
    held->release();
    EXPECT_EQ(alive, 0);
}

TEST_F(PoolFixture, AnObjectLentInThisFrameIsNotTakenBackBeforeItEnds) {
    Counted* first = pool->pop();
    Counted* second = pool->pop();
    EXPECT_NE(first, second);
    endFrame();
    EXPECT_EQ(pool->pop(), first) << "nobody held it";
    endFrame();
}

TEST_F(PoolFixture, DiscardedObjectsAreForgottenFreeOrLentAndTheLentOnesStayWithTheirHolder) {
    Counted* held = lend();
    Counted* other = lend();
    pool->reserve(4);
    ASSERT_EQ(pool->freeCount(), 2u);
    ASSERT_EQ(alive, 4);

    // The predicate spares only one object: the two free ones are deleted and the held one loses
    // the pool's reference, going from two to one.
    pool->discard([other](Counted* object) { return object != other; });
    EXPECT_EQ(pool->freeCount(), 0u);
    EXPECT_EQ(pool->lentCount(), 1u);
    EXPECT_EQ(alive, 2) << "the free ones are gone, the held one stays with its holder";
    EXPECT_EQ(held->getReferenceCount(), 1);
    Counted* next = lend();
    EXPECT_NE(next, held);
    EXPECT_EQ(created, 5) << "made anew";
    letGo(held);
    letGo(other);
    letGo(next);
}

TEST(Pool, ACreatorThatMakesNothingLendsNothing) {
    kx::Pool<Counted> pool([]() -> Counted* { return nullptr; });
    EXPECT_EQ(pool.pop(), nullptr);
    // Nothing is stored for a null result, and reserve() must still come to an end.
    pool.reserve(2);
    EXPECT_EQ(pool.freeCount(), 0u);
}

} // namespace
