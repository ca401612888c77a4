#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Classes/iap/IAPManager.h"
#include "Classes/interfaces/shop-scene/CardStyleChooserDialog.h"
#include "Classes/interfaces/shop-scene/CardStyleItem.h"
#include "Classes/interfaces/shop-scene/ShopDialog.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/ui/ScrollView.h"
#include "tests/Classes/common/DialogPictures.h"
#include "tests/Classes/interfaces/shop-scene/StyleAssets.h"

namespace dravlon {
namespace {

// With an engine of its own, after the other suites of the program. The shop with its prices, in Vietnamese and English: shop-dialog-vi.png and shop-dialog-en.png
// in the test's folder of the build tree.
TEST(ShopPictures, TheShopWithItsPricesInBothLanguages) {
    DialogPictures pictures;
    if (!pictures.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("shop-look-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    stage::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
    IAPManager::getInstance()->initialize();
    ShopDialog::openNode()->show(kx::dialog::Dialog::TopLevel);
    pictures.kit().stepSeconds(1.5f);
    for (const auto& [language, suffix] : PictureLanguages) {
        DialogPictures::setLanguage(language);
        EXPECT_TRUE(pictures.save(std::string("shop-dialog-") + suffix + ".png"));
    }
    kx::dialog::DialogManager::destroyInstance();

    // The chooser, with a style for sale (no ads) and an owned one put in its list by hand, as no
    // style is sold yet: card-style-chooser-vi.png and card-style-chooser-en.png.
    StyleAssets assets;
    openStyleStore(assets);
    CardStyleChooserDialog* chooser = CardStyleChooserDialog::openNode();
    ASSERT_NE(chooser, nullptr);
    stage::Node* inner = chooser->getItemContainer()->getInnerContainer();
    const char* ids[] = {StyleId, OwnedStyleId};
    for (int i = 0; i < 2; ++i) {
        CardStyleItem* row = CardStyleItem::createNode(ids[i], i == 0 ? "big-icon" : "classic-icon",
                                                       i == 0 ? "card-back-1.png" : "card-back-5.png",
                                                       i == 0 ? "card-back-2.png" : "card-back-6.png", i == 0);
        ASSERT_NE(row, nullptr);
        row->setPosition(chooser->getItemContainer()->getContentSize().width / 2, 150.0f - 100.0f * static_cast<float>(i));
        inner->addChild(row);
    }
    chooser->show(kx::dialog::Dialog::TopLevel);
    IAPManager::getInstance()->refreshMarketItems();
    pictures.kit().stepSeconds(1.5f);
    for (const auto& [language, suffix] : PictureLanguages) {
        DialogPictures::setLanguage(language);
        for (stage::Node* row : inner->getChildren()) {
            static_cast<CardStyleItem*>(row)->refreshItem();
        }
        EXPECT_TRUE(pictures.save(std::string("card-style-chooser-") + suffix + ".png"));
    }
    stage::purchase::PurchaseKit::destroyInstance();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace dravlon
