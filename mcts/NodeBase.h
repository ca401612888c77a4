/*
 * Keeps a search node's reward, visits and link to its parent, while the derived class supplies
 * the children through virtual accessors that the subtree statistics walk.
 */
#pragma once

#include <cstddef>

namespace mcts::detail {

// The statistics of one search node, independent of the game.
class NodeBase {
public:
    NodeBase(NodeBase* parent, unsigned playerIndex) : parent_(parent), playerIndex_(playerIndex) {}
    NodeBase(const NodeBase&) = delete;
    NodeBase& operator=(const NodeBase&) = delete;
    virtual ~NodeBase() = default;

    bool isRoot() const { return parent_ == nullptr; }
    virtual NodeBase* getParent() { return parent_; }
    virtual const NodeBase* getParent() const { return parent_; }
    unsigned getPlayerIndex() const { return playerIndex_; }
    float getReward() const { return reward_; }
    void addReward(float reward) { reward_ += reward; }
    unsigned getVisitCount() const { return visitCount_; }
    void increaseVisitCount() { ++visitCount_; }
    // An unvisited node gives 0 instead of dividing by zero; reward 3 over 4 visits gives 0.75.
    float getWinRate() const { return visitCount_ == 0 ? 0.0F : reward_ / static_cast<float>(visitCount_); }

    virtual bool isTerminal() const = 0;
    virtual std::size_t getChildrenCount() const = 0;
    virtual NodeBase* getChild(std::size_t index) = 0;
    virtual const NodeBase* getChild(std::size_t index) const = 0;

    // Statistics of the subtree (itself included).
    std::size_t getTotalChildrenCount() const;
    // The widest single node's direct children: a root with two children, one of them having
    // three, gives 3 here and 6 as the total.
    std::size_t getMaxChildrenCount() const;

private:
    // Not owned; null marks the root.
    NodeBase* parent_;
    unsigned playerIndex_;
    unsigned visitCount_ = 0;
    float reward_ = 0.0F;
};

} // namespace mcts::detail
