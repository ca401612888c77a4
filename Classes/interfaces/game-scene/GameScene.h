#pragma once

#include "engine/thirteen/PointMode.h"
#include "platform/stage/ui/Widget.h"

namespace dravlon {

// The screen of one match. For now only the way in: the table itself is still to come.
class GameScene : public stage::ui::Widget {
public:
    static constexpr float FadeDuration = 0.5f;

    // Replaces the running scene with a new table after a fade through black.
    static void openScene(bool newGame, engine::thirteen::PointMode mode);
    static GameScene* create(bool newGame, engine::thirteen::PointMode mode);

    bool isNewGame() const { return newGame_; }
    engine::thirteen::PointMode getPointMode() const { return mode_; }

protected:
    GameScene(bool newGame, engine::thirteen::PointMode mode) : newGame_(newGame), mode_(mode) {}

private:
    bool newGame_;
    engine::thirteen::PointMode mode_;
};

} // namespace dravlon
