/*
 * Checks the rows that sell card styles and the dialog meant to list them, against a sandbox store
 * whose catalogue holds one style for sale and one already owned. A test makes rows straight in
 * the scene, lets the market's prices arrive, then reads the button's title and enabled state.
 * Time moves only when the test kit steps it, so what is true before, during and after a market
 * answer can be checked in turn.
 */
#include "Classes/interfaces/shop-scene/CardStyleChooserDialog.h"
#include "Classes/interfaces/shop-scene/CardStyleItem.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/interfaces/shop-scene/PendingIndicator.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/ScrollView.h"
#include "tests/Classes/interfaces/shop-scene/ShopFixture.h"
#include "tests/Classes/interfaces/shop-scene/StyleAssets.h"

namespace dravlon {
namespace {

using kx::dialog::Dialog;

class CardStyleTest : public ShopFixture {
protected:
    // The base constructor has by now set up the purchase manager and the scene, and assets_ is
    // built before this body runs. The kit is then reopened on the styles' catalogue, so a row
    // must not be made before this.
    CardStyleTest() { openStyleStore(assets_); }

    stage::RefPtr<CardStyleItem> row(const char* itemId, bool noAds) {
        CardStyleItem* item = CardStyleItem::createNode(itemId, "big-icon", "card-back-3.png", "card-back-4.png", noAds);
        // EXPECT rather than ASSERT, since a fatal assertion can only stand in a function
        // returning void; hence the null check that follows.
        EXPECT_NE(item, nullptr);
        if (item != nullptr) {
            scene->addChild(item);
            item->setPosition(240, 160);
        }
        return item;
    }
    // Asks the market for its items itself, then gives the answer a second to come and two frames
    // to reach the rows.
    static void pricesArrive() {
        IAPManager::getInstance()->refreshMarketItems();
        kit().stepSeconds(1.0f);
        kit().step(2);
    }

    StyleAssets assets_;
};

TEST_F(CardStyleTest, ARowShowsItsCardsAndThePriceOrBought) {
    stage::RefPtr<CardStyleItem> forSale = row(StyleId, true);
    stage::RefPtr<CardStyleItem> owned = row(OwnedStyleId, false);
    EXPECT_EQ(assertionLines(), 0u);
    const auto frame = [](const char* name) { return stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(name); };
    ASSERT_NE(frame("big-icon-K-1.png"), nullptr);
    // Compares texture and rectangle instead of frame pointers, so two frame objects that cut out
    // the same picture count as equal.
    const auto shows = [](const stage::Sprite* sprite, const stage::SpriteFrame* expected) {
        return sprite->getSpriteFrame()->getTexture() == expected->getTexture() &&
               sprite->getSpriteFrame()->getRect() == expected->getRect();
    };
    EXPECT_TRUE(shows(forSale->getFrontCard(), frame("big-icon-K-1.png")));
    EXPECT_TRUE(shows(forSale->getBackCard(0), frame("card-back-3.png")));
    EXPECT_TRUE(shows(forSale->getBackCard(1), frame("card-back-4.png")));
    EXPECT_TRUE(forSale->getNoAdsSprite()->isVisible());
    EXPECT_FALSE(owned->getNoAdsSprite()->isVisible());

    EXPECT_FALSE(forSale->getActionButton()->isEnabled()) << "no price yet";
    EXPECT_EQ(owned->getActionButton()->getTitleText(), "Đã mua");
    EXPECT_FALSE(owned->getActionButton()->isEnabled());

    pricesArrive();
    EXPECT_TRUE(forSale->getActionButton()->isEnabled());
    EXPECT_EQ(forSale->getActionButton()->getTitleText(), "0.99 USD");
    EXPECT_FALSE(owned->getActionButton()->isEnabled()) << "an owned style stays bought";
    EXPECT_EQ(owned->getActionButton()->getTitleText(), "Đã mua");
}

TEST_F(CardStyleTest, ABoughtStyleSaysSoAndShowsAsBoughtOnceTheMessageCloses) {
    stage::RefPtr<CardStyleItem> item = row(StyleId, false);
    pricesArrive();
    item->onActionButtonPressed();
    // At 0.2 s the purchase is still under way; the further second below lets it end.
    kit().stepSeconds(0.2f);
    EXPECT_TRUE(item->getIndicator().isShown());
    kit().stepSeconds(1.0f);
    kit().step(2);
    EXPECT_FALSE(item->getIndicator().isShown());
    EXPECT_EQ(topMessage(), "iap_succeeded_content");
    EXPECT_EQ(item->getActionButton()->getTitleText(), "0.99 USD") << "refreshed only once the message closes";
    closeMessage();
    EXPECT_EQ(item->getActionButton()->getTitleText(), "Đã mua");
    EXPECT_FALSE(item->getActionButton()->isEnabled());
}

TEST_F(CardStyleTest, TheChooserIsAnEmptyListThatTheBackKeyLeavesOpen) {
    stage::RefPtr<CardStyleChooserDialog> dialog = CardStyleChooserDialog::openNode();
    ASSERT_NE(dialog.get(), nullptr);
    ASSERT_NE(dialog->getItemContainer(), nullptr);
    dialog->setupItemList(dialog->getItemContainer());
    dialog->show(Dialog::TopLevel);
    kit().step(2);
    EXPECT_TRUE(dialog->getItemContainer()->getInnerContainer()->getChildren().empty());
    // Forgets the sounds made while opening, so the list shows only what the back key caused.
    played.clear();
    kit().pressBack();
    kit().step(3);
    EXPECT_EQ(topDialog<CardStyleChooserDialog>(), dialog.get());
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(screens.empty()) << "it reports no screen";
}

} // namespace
} // namespace dravlon
