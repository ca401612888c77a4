#pragma once

#include <string>
#include <vector>

namespace stage {
class Node;
}

namespace dravlon {

// What the shop's rows and dialogs share.
class ShopHelpers {
public:
    static constexpr const char* SparkleFile = "particles/item_effects.plist";
    static constexpr const char* SparkleFrame = "item_effects.png";
    static constexpr const char* SparkleName = "item_effects";
    static constexpr float SparkleScale = 0.08f;

    // The message box with the text of the key and one OK button, at the top level.
    static void showMessage(const std::string& key, const std::vector<std::string>& arguments = {});
    // The sparkle of a shop icon, near the foot of it; a sparkle added before is replaced, so that
    // an icon never carries more than one.
    static void addSparkle(stage::Node* icon);

    ShopHelpers() = delete;
};

} // namespace dravlon
