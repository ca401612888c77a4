#pragma once

#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage {
class Sprite;
}
namespace stage::ui {
class Text;
}

namespace dravlon {

class MultilingualLabel;

// The VIP stars won or lost by a final rank, read from "game-scene/nodes/EndingScoreLayer": the
// badges of the user's level and the next one pulsing over turning lights, the stars won, the
// total counting up to its new value. Showing it adds the stars to the stored ones (never below
// zero) and forgets the held score-match game; leaving it announces a changed VIP level, or else
// opens the home scene.
//
//     EndingScoreLayer::openNode()->setFinalRank(0)->show();
class EndingScoreLayer : public kx::dialog::Dialog,
                         public kx::BackButtonListener<EndingScoreLayer>,
                         public designer::NodeLoaderListener,
                         public designer::MemberAssigner,
                         public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "game-scene/nodes/EndingScoreLayer";
    static constexpr const char* ClassName = "EndingScoreLayer";
    static constexpr const char* ScreenName = "Ending score layer";
    static constexpr float CountSeconds = 0.5f;
    // Above this level there is no next level to show.
    static constexpr int LastLevelWithNext = 9;

    // Which of the three stars (and the cross over the third) show for the stars won.
    struct StarsShown {
        bool star1, star2, star3, cross;
        bool operator==(const StarsShown&) const = default;
    };
    static StarsShown starsShown(int stars);

    // The layer, loaded and not shown; null when the file has no root of this class.
    static EndingScoreLayer* openNode();
    // For the loader only.
    static EndingScoreLayer* create();

    EndingScoreLayer* setFinalRank(int rank);

    void onEnter() override;
    void onBackButtonPressed() override;

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    int getFinalRank() const { return finalRank_; }
    bool isLevelUp() const { return levelUp_; }
    bool isLevelDown() const { return levelDown_; }
    stage::Sprite* getRoundLightCurrent() const { return roundLightCurrent_; }
    stage::Sprite* getRoundLightNext() const { return roundLightNext_; }
    stage::Sprite* getVipIconCurrent() const { return vipIconCurrent_; }
    stage::Sprite* getVipIconNext() const { return vipIconNext_; }
    stage::Sprite* getStar(int index) const { return stars_[index]; }
    stage::Sprite* getCross() const { return sprX_; }
    stage::ui::Text* getVipCurrentText() const { return txtVipCurrent_; }
    stage::ui::Text* getVipNextText() const { return txtVipNext_; }
    MultilingualLabel* getReceiveStarText() const { return txtReceiveStar_; }
    stage::ui::Text* getTotalStarText() const { return txtTotalStar_; }
    stage::ui::Text* getRankText() const { return txtRank_; }

protected:
    EndingScoreLayer() = default;

private:
    void startLoops();
    void showLevels(int level);
    void showStars(int stars);
    // Adds the stars won to the stored ones and counts the total up (or down) to the new value.
    void addStars(int stars);
    void openFollowUp();

    stage::Sprite* roundLightCurrent_ = nullptr;
    stage::Sprite* roundLightNext_ = nullptr;
    stage::Sprite* vipIconCurrent_ = nullptr;
    stage::Sprite* vipIconNext_ = nullptr;
    stage::Sprite* stars_[3] = {};
    stage::Sprite* sprX_ = nullptr;
    stage::ui::Text* txtVipCurrent_ = nullptr;
    stage::ui::Text* txtVipNext_ = nullptr;
    MultilingualLabel* txtReceiveStar_ = nullptr;
    MultilingualLabel* txtResult_ = nullptr;
    stage::ui::Text* txtTotalStar_ = nullptr;
    stage::ui::Text* txtRank_ = nullptr;
    int finalRank_ = 0;
    bool levelUp_ = false;
    bool levelDown_ = false;
    // The stars are added once, on the first entry.
    bool starsAdded_ = false;
    bool leaving_ = false;
};

} // namespace dravlon
