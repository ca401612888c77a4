#include <memory>
#include <vector>

#include "Classes/common/Language.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/DataId.h"
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "Classes/interfaces/game-scene/nodes/TutorialSeat.h"
#include "engine/core/Card.h"
#include "platform/stage/ui/Button.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// The user's seat as the tutorial sees it: a Play button in the button picture and two cards.
class StandInSeat : public TutorialSeat {
public:
    explicit StandInSeat(stage::Node* table) {
        playButton_ = stage::ui::Button::create();
        playButton_->loadTextureNormal("dialog-button.png", stage::ui::Widget::TextureResType::Plist);
        // English is the special case: with any other current language the button gets the
        // Vietnamese word.
        const bool english = LanguageSwitcher::getInstance()->getCurrentLanguage() == Language::English;
        playButton_->setTitleText(english ? "Play" : "Đánh");
        playButton_->setTitleFontName("Arial-BoldMT");
        playButton_->setTitleFontSize(14);
        playButton_->setPosition({400, 120});
        table->addChild(playButton_);
        // The two cards land at x 180 and 208, already selected.
        float x = 180;
        for (const unsigned code : {0u, 1u}) {
            CardSprite* card = CardSprite::create();
            card->setCard(engine::core::Card(code));
            card->setState(CardState::Normal);
            card->setSelected(true);
            card->setPosition(x, 70);
            x += 28;
            table->addChild(card);
            cards_.push_back(card);
        }
    }

    stage::ui::Widget* getPlayButton() const override { return playButton_; }
    const std::vector<CardSprite*>& getHandCardSprites() const override { return cards_; }
    // A fixed pair, not read from the sprites: codes 0 and 1 are those the constructor gives its
    // cards, so the two places must change together.
    engine::core::CardCollection getSelectedCardCollection() const override {
        return engine::core::CardCollection().insert(engine::core::Card(0), engine::core::Card(1));
    }

private:
    stage::ui::Button* playButton_ = nullptr;
    std::vector<CardSprite*> cards_;
};

// The first step's bubble and the hand on the Play button once the pair is selected.
class TutorialGallery : public Gallery {
protected:
    // This body runs before the seat member is destroyed, so the tutorial drops its pointer while
    // the seat still exists.
    ~TutorialGallery() override { TutorialManager::getInstance()->setUserPlayer(nullptr); }
    std::unique_ptr<StandInSeat> seat;
};

TEST_F(TutorialGallery, TutorialBubble) {
    shoot("tutorial", "first-step", [this]() -> stage::Node* {
        stage::Node* table = stage::Node::create();
        scene()->addChild(table);
        seat = std::make_unique<StandInSeat>(table);
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->initialize();
        tutorial->setUserPlayer(seat.get());
        tutorial->resetTutorial();
        tutorial->playNextTutorial();
        // The table is returned only if the play button could be notified; otherwise the closure
        // gives null.
        return tutorial->tryNotifyPlayButton() ? table : nullptr;
    });
}

} // namespace
} // namespace dravlon
