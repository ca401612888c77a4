/*
 * Declares a panel that displays a hand of cards and forwards its add and remove buttons to an
 * owner. The owner fills the hand, sets the two callbacks and reads back either the whole hand or
 * the selected cards. The pointers to child nodes are null until the loader assigns them, and the
 * hand methods accept that state.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/CardCollection.h"
#include "libraries/kx-library/KXNodeV3Loader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/Node.h"

namespace stage::ui {
class Button;
}

namespace dravlon {

class CardSpriteCollection;

// One hand in the state editor, read from "debug-scene/PlayerInfo": its cards (a selected card
// stands 15 points higher) and an add and a remove button that call the callbacks given.
class PlayerInfo : public stage::Node,
                   public designer::NodeLoaderListener,
                   public designer::MemberAssigner,
                   public designer::SelectorResolver {
public:
    using BaseLoader = kx::NodeV3Loader;
    using Callback = std::function<void()>;
    static constexpr float SelectedLift = 15;
    // Duration of the lift and of the drop, in seconds.
    static constexpr float LiftSeconds = 0.1f;

    static PlayerInfo* create();

    // The duration is handed to the rearranging of the cards after the change; the hand itself
    // changes at once.
    void setCollection(const engine::core::CardCollection& cards, float duration);
    void addCollection(const engine::core::CardCollection& cards, float duration);
    void removeCollection(const engine::core::CardCollection& cards, float duration);
    engine::core::CardCollection getCollection() const;
    engine::core::CardCollection getSelectedCollection() const;

    // Replaces the previous callback; an empty one makes the button do nothing.
    void setAddCallback(Callback callback) { addCallback_ = std::move(callback); }
    void setRemoveCallback(Callback callback) { removeCallback_ = std::move(callback); }

    // Null when the layout has not bound a node of that name, so callers have to check.
    CardSpriteCollection* getCardSpriteCollection() const { return cardSpriteCollection_; }
    stage::ui::Button* getAddButton() const { return addButton_; }
    stage::ui::Button* getRemoveButton() const { return removeButton_; }

    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

protected:
    // Protected so that instances come from create, which also initializes them.
    PlayerInfo() = default;

private:
    void rearrange(float duration);

    // Plain pointers to nodes of the layout; this class does not release them.
    stage::ui::Button* addButton_ = nullptr;
    stage::ui::Button* removeButton_ = nullptr;
    CardSpriteCollection* cardSpriteCollection_ = nullptr;
    Callback addCallback_;
    Callback removeCallback_;
};

} // namespace dravlon
