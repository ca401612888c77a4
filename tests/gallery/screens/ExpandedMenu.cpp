#include "Classes/common/ExpandedMenu.h"

#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// Unfolded under a menu button at the top right of the screen, as the home scene places it.
TEST_F(Gallery, ExpandedMenu) {
    shoot("menu", "open", [this]() -> stage::Node* {
        ExpandedMenu* menu = ExpandedMenu::createNode();
        if (menu == nullptr) {
            return nullptr;
        }
        menu->setPosition(346, 300);
        scene()->addChild(menu, 4);
        kit().step(2);
        menu->showMenu();
        return menu;
    }, 1, expectRoomForEveryText);
    expectDialogLook("", "panel");
}

} // namespace
} // namespace dravlon
