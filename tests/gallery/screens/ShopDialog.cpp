#include "Classes/interfaces/shop-scene/ShopDialog.h"

#include <filesystem>
#include <string>

#include "Classes/iap/IAPManager.h"
#include "Classes/interfaces/shop-scene/CardStyleChooserDialog.h"
#include "Classes/interfaces/shop-scene/CardStyleItem.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/ui/ScrollView.h"
#include "tests/Classes/interfaces/shop-scene/StyleAssets.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// The shop over the desktop's sandbox market, with the kit's storage in a folder of its own.
class ShopGallery : public Gallery {
protected:
    ShopGallery() {
        folder_ = std::filesystem::temp_directory_path() / ("shop-gallery-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        stage::FileUtils::getInstance()->setWritablePath(folder_.string() + "/");
    }
    ~ShopGallery() override {
        stage::purchase::PurchaseKit::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    StyleAssets styles_;
};

TEST_F(ShopGallery, ShopDialog) {
    IAPManager::getInstance()->initialize();
    shoot("shop", "prices", [] { return showDialog(ShopDialog::openNode()); });
}

// No style is sold yet: the chooser is shown with a style for sale and an owned one put in its
// list by hand.
TEST_F(ShopGallery, CardStyleChooserDialog) {
    openStyleStore(styles_);
    shoot("card-style-chooser", "for-sale-and-owned", [] {
        CardStyleChooserDialog* chooser = CardStyleChooserDialog::openNode();
        if (chooser == nullptr || chooser->getItemContainer() == nullptr) {
            return showDialog(chooser);
        }
        const float x = chooser->getItemContainer()->getContentSize().width / 2;
        CardStyleItem* forSale = CardStyleItem::createNode(StyleId, "big-icon", "card-back-1.png", "card-back-2.png", true);
        CardStyleItem* owned =
            CardStyleItem::createNode(OwnedStyleId, "classic-icon", "card-back-5.png", "card-back-6.png", false);
        for (CardStyleItem* row : {forSale, owned}) {
            if (row != nullptr) {
                row->setPosition(x, row == forSale ? 152.0f : 52.0f);
                chooser->getItemContainer()->getInnerContainer()->addChild(row);
            }
        }
        IAPManager::getInstance()->refreshMarketItems();
        return showDialog(chooser);
    });
}

} // namespace
} // namespace dravlon
