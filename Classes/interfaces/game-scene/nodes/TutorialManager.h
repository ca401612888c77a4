#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/CardCollection.h"

namespace stage {
class Node;
}

namespace dravlon {

class TutorialSeat;

// The script of the demonstration deal: eight phrases shown in a chat bubble on the table, the
// cards to play at each of the first seven steps, and the pointing hands that show which cards
// to select and when to press Play. The user's seat view and its hand call it while the
// demonstration deal runs.
//
// A step without a script entry (step 0, step 8, or any other) lets the deal go on freely: no
// bubble, no pointing hand, every card may be selected and the Play button is left to the seat.
class TutorialManager {
public:
    static constexpr unsigned PhraseCount = 8;
    static constexpr const char* ChatboxName = "tut-chat-box";
    static constexpr const char* PlayHandName = "tut-hand";
    static constexpr const char* CardHandName = "tut-card-hand";
    static constexpr const char* HandSkeleton = "spine/hand.json";
    static constexpr const char* HandAtlas = "spine/hand.atlas";
    static constexpr const char* HandAnimation = "click";
    static constexpr float HandScale = 0.2f;
    // Where the fingertip touches the Play button: this share of its height below its centre.
    static constexpr float HandBelowButtonCentre = 0.3f;
    static constexpr const char* CompleteText = "tutorial_complete";
    static constexpr const char* CompleteButton = "info_dialog_ok";

    static TutorialManager* getInstance();

    // Fills the script on the first call; later calls change nothing.
    void initialize();
    bool isInitialized() const { return initialized_; }

    // The seat view of the user while a demonstration deal runs (not owned; null to forget it).
    // A seat is forgotten when it goes (`TutorialSeat`'s destructor), so none is left dangling.
    // A new seat is a new deal: its closing box may open again.
    void setUserPlayer(TutorialSeat* player);
    TutorialSeat* getUserPlayer() const { return userPlayer_; }
    // Forgets the seat if it is the one the tutorial points at; for a seat that leaves the scene.
    void forgetUserPlayer(const TutorialSeat* player);

    // The text key of step n's phrase; the empty text for a step without one.
    std::string getTextPhrase(unsigned n) const;
    unsigned getPhraseNumber() const { return step_; }
    // The cards to play at step n; empty for a step without them.
    engine::core::CardCollection getRequiredCardCollection(unsigned n) const;
    bool hasRequiredCardCollection(unsigned n) const { return requiredSets_.contains(n); }

    // Back to step 0, before a demonstration deal.
    void resetTutorial();
    // The next step (after the last one, step 0), and its phrase shown.
    void playNextTutorial();
    void showTutorialChatbox();
    void hideChatbox();

    // A new pointing hand playing its click in a loop above its siblings; null (logged by the
    // skeleton cache) when the skeleton cannot be read.
    stage::Node* getHand() const;

    // Points at the Play button and enables it when the selection is the step's set exactly;
    // otherwise takes the hand away and disables the button. False at a step without a set.
    bool tryNotifyPlayButton();
    void notifyPlayButton();
    void unnotifyPlayButton();
    // Points at the last unselected card of the step's set in the hand's row. Returns false.
    bool tryNotifyCard();

    // The message box that closes the demonstration deal ("tutorial_complete", one OK button),
    // opened once per deal however many seats finish. Its button, or closing it otherwise, leaves
    // the table through `leave` once (the table passes the way to the home scene).
    void showTutorialComplete(std::function<void()> leave);

private:
    TutorialManager() = default;

    void prepareAsset();
    void removePlayHand() const;

    bool initialized_ = false;
    std::map<unsigned, std::string> phraseKeys_;
    unsigned step_ = 0;
    std::map<unsigned, engine::core::CardCollection> requiredSets_;
    TutorialSeat* userPlayer_ = nullptr;
    bool completeShown_ = false;
};

} // namespace dravlon
