#pragma once

#include <functional>
#include <memory>
#include <string>

namespace stage {
class Node;
}
namespace store {
class StoreEventListener;
}

namespace dravlon {

class PendingIndicator;

// The market purchase of one shop row: the row's store listener and waiting indicator, shown
// while the market works. A purchase starts a tenth of a second after the press (a second press
// meanwhile starts it anew, so two quick presses buy once) and not at all while one is pending. A
// cancelled, failed or unverified purchase says that it did not go through.
class MarketPurchase {
public:
    using Completed = std::function<void()>;

    static constexpr float Delay = 0.1f;

    MarketPurchase();
    ~MarketPurchase();
    MarketPurchase(const MarketPurchase&) = delete;
    MarketPurchase& operator=(const MarketPurchase&) = delete;

    // Buys the item for the row, whose actions carry the delay; `onCompleted` runs once the
    // verified purchase is reported, with the listener cleared and the indicator down.
    void buy(stage::Node* row, const std::string& itemId, Completed onCompleted);

    store::StoreEventListener& getListener() const { return *listener_; }
    PendingIndicator& getIndicator() const { return *indicator_; }

private:
    void listen(const std::string& itemId);
    void fail();

    std::unique_ptr<store::StoreEventListener> listener_;
    std::unique_ptr<PendingIndicator> indicator_;
    Completed onCompleted_;
};

} // namespace dravlon
