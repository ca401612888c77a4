/*
 * Replaces the rows of a scroll view, stacking the new ones from the bottom up.
 */
#include "Classes/common/ItemList.h"

#include "platform/stage/ui/ScrollView.h"

namespace dravlon {

void ItemList::layOut(stage::ui::ScrollView* view, const std::vector<stage::Node*>& rows, float gap, bool bounce) {
    if (view == nullptr) {
        return;
    }
    view->getInnerContainer()->removeAllChildren();
    if (rows.empty()) {
        return;
    }
    const stage::Size row = rows.front()->getContentSize();
    // Three rows of height 100 with a gap of 0.2 need (100 + 20) x 3 = 360. Their centres lie at
    // 50, 170 and 290, last row to first, which leaves one spare gap of 20 above the top row.
    view->setInnerContainerSize({row.width, (row.height + gap * row.height) * static_cast<float>(rows.size())});
    const float x = view->getContentSize().width / 2;
    // Added from the last row to the first.
    for (std::size_t index = rows.size(); index-- > 0;) {
        const float fromLast = static_cast<float>(rows.size() - 1 - index);
        rows[index]->setPosition(x, gap * row.height * fromLast + row.height * (2 * fromLast + 1) * 0.5f);
        view->getInnerContainer()->addChild(rows[index]);
    }
    view->setBounceEnabled(bounce);
    view->setDirection(stage::ui::ScrollView::Direction::Vertical);
    view->setScrollBarPositionFromCorner({ScrollBarInset[0], ScrollBarInset[1]});
}

} // namespace dravlon
