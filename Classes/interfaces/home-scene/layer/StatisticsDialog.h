#pragma once

#include <string>
#include <utility>
#include <vector>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"

namespace stage::ui {
class Text;
}

namespace dravlon {

class MultilingualLabel;

// The user's four game counters (wins, losses, chopped Twos, instant wins) as rows of a title
// and a value, read from "home-scene/layers/StatisticsDialog". The rows are built each time the
// dialog enters, from the counters as stored then; it adds no dim layer.
class StatisticsDialog : public kx::dialog::Dialog,
                         public kx::BackButtonListener<StatisticsDialog>,
                         public designer::NodeLoaderListener,
                         public designer::MemberAssigner,
                         public designer::SelectorResolver {
public:
    using Row = std::pair<MultilingualLabel*, stage::ui::Text*>;

    static constexpr const char* FileName = "home-scene/layers/StatisticsDialog";
    static constexpr const char* ClassName = "StatisticsDialog";
    static constexpr const char* ScreenName = "Statistics dialog";
    static constexpr const char* FontName = "MyriadPro-BoldCond.ttf";
    static constexpr float FontSize = 20;
    static constexpr float RowHeight = 40;
    // Titles start this far left of the window centre, values end this far right of it.
    static constexpr float HalfRowWidth = 150;

    // The dialog, loaded and not shown; null when the file has no root of this class.
    static StatisticsDialog* openNode();
    // For the loader only.
    static StatisticsDialog* create();

    void onBackButtonPressed() override;
    void updateStats();

    void onEnter() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    const std::vector<Row>& getRows() const { return rows_; }

protected:
    StatisticsDialog() = default;

private:
    template <typename Counter>
    void addStats(const std::string& titleKey);
    void addRow(const std::string& titleKey, unsigned value);
    void layOutRows();

    std::vector<Row> rows_;
};

} // namespace dravlon
