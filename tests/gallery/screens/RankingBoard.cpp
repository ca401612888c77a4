#include "Classes/interfaces/game-scene/nodes/RankingBoard.h"
#include "Classes/interfaces/game-scene/nodes/RankingRow.h"
#include "Classes/components/DataId.h"
#include "tests/Classes/interfaces/game-scene/nodes/RankingFixture.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// The board at the table's top left corner, the goal of the stored choice, the rows sorted.
TEST_F(Gallery, RankingBoard) {
    shoot("ranking-board", "sorted", [this]() -> stage::Node* {
        store.put(DataId::GoalChoice, "2");
        RankingBoard* board = testing::readRankingBoard();
        if (board == nullptr) {
            return nullptr;
        }
        for (unsigned index = 0; index < 4; ++index) {
            if (auto* row = dynamic_cast<RankingRow*>(board->getRow(index))) {
                row->setPlayerIndex(static_cast<int>(index));
            }
        }
        board->setPosition(20, 280);
        scene()->addChild(board);
        board->sort({12, 25, 3, 18});
        return board;
    }, 2);
}

} // namespace
} // namespace dravlon
