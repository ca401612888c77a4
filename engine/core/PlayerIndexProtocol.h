#pragma once

namespace engine::core {

// Holds the seat index of a table object; -1 until set.
class PlayerIndexProtocol {
public:
    virtual ~PlayerIndexProtocol() = default;

    int getPlayerIndex() const { return playerIndex_; }
    virtual void setPlayerIndex(int seat) { playerIndex_ = seat; }
    virtual void resetPlayerIndex() { setPlayerIndex(-1); }

private:
    int playerIndex_ = -1;
};

} // namespace engine::core
