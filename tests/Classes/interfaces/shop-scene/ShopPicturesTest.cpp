#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Classes/iap/IAPManager.h"
#include "Classes/interfaces/shop-scene/ShopDialog.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/stage/FileUtils.h"
#include "tests/Classes/common/DialogPictures.h"

namespace dravlon {
namespace {

// The shop with its prices, in Vietnamese and English: shop-dialog-vi.png and shop-dialog-en.png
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
    stage::purchase::PurchaseKit::destroyInstance();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace dravlon
