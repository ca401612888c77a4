/*
 * Draws four player boxes, read from two layouts, in one picture. An array gives each seat its
 * layout, profile, money, position and turn mark; the loop reads, fills and places the boxes on a
 * common node, which joins the scene only when all four are there.
 */
#include "Classes/common/DesignerLoader.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/components/PlayerProfile.h"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// Adds the loaders before reading the layout, the one for `AvatarSprite` under its class name. The
// result can be null, which the caller checks.
AvatarSprite* readBox(const std::string& file) {
    return DialogLoaderLibrary()
        .addLayout()
        .addButton()
        .addWidget()
        .addText()
        .addButtonEx()
        .addMultilingualLabel()
        .add("AvatarSprite", DesignerLoader<AvatarSprite>::loader())
        .read<AvatarSprite>(file);
}

// The four seats' boxes as the table places them: the user's without money at the bottom, the
// others with their money, the one whose turn it is lit.
TEST_F(Gallery, AvatarBoxes) {
    shoot("avatar-boxes", "turn-of-the-left-seat", [this]() -> stage::Node* {
        struct Seat {
            const char* file;
            const PlayerProfile& profile;
            long long money;
            float x, y;
            bool turn;
        };
        const Seat seats[] = {{"game-scene/AvatarSprite", PlayerProfile::Player1, 0, 60, 50, false},
                              {"game-scene/MoneyAvatarSprite", PlayerProfile::Player2, 1250000, 430, 170, false},
                              {"game-scene/MoneyAvatarSprite", PlayerProfile::Player3, 75000, 240, 270, false},
                              {"game-scene/MoneyAvatarSprite", PlayerProfile::Player4, 987654321, 50, 170, true}};
        stage::Node* table = stage::Node::create();
        for (const Seat& seat : seats) {
            AvatarSprite* box = readBox(seat.file);
            // One box that cannot be read gives up the whole picture: the null counts as a screen
            // that did not open.
            if (box == nullptr) {
                return nullptr;
            }
            box->setProfile(seat.profile);
            // Zero means a box without money: the first seat skips this call, the other three set
            // 1250000, 75000 and 987654321.
            if (seat.money > 0) {
                box->setMoney(seat.money);
            }
            if (seat.turn) {
                box->showBorder();
            }
            box->setPosition(seat.x, seat.y);
            table->addChild(box);
        }
        scene()->addChild(table);
        return table;
    });
}

} // namespace
} // namespace dravlon
