#pragma once

#include <vector>

namespace stage {
class Node;
}
namespace stage::ui {
class ScrollView;
}

namespace dravlon {

// A vertical list of rows in a scroll view, the first row at the top, `gap` row heights between
// two rows (the first row's size): the old rows are removed, the inner container is n rows and
// their gaps tall, and the row c places from the last is centred at half the view's width and
// gap x c + (2c + 1) / 2 row heights up. An empty list only removes the old rows.
class ItemList {
public:
    static constexpr float ScrollBarInset[2] = {5, 10};

    static void layOut(stage::ui::ScrollView* view, const std::vector<stage::Node*>& rows, float gap, bool bounce);

    ItemList() = delete;
};

} // namespace dravlon
