#include "activity/center/activity_rank_layer.h"

#include "activity/center/activity_mgr.h"
#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

constexpr int kFirstHeaderString = 4650;
constexpr float kFontSize = 24;

}  // namespace

bool ActivityRankLayer::init() {
    Widget* root = addLayout(*this, "activity_rank");
    if (!root) return false;
    Widget* panel = root->get("activity_rank_panel");
    Widget* back = panel->get("bg");
    back->get("close_btn")->onTap([] { ActivityMgr::inst()->CloseActivityRankLayer(); });
    for (int index = 0; index < 4; ++index) {
        auto* header = back->get<Text>(base::format("desc_%d", index));
        header->setText(tr(kFirstHeaderString + index));
        headers_[index] = header;
    }
    list_ = back->get<ListView>("rank_listview");
    list_->setGap(2);
    // Nothing below takes a touch while it is open.
    panel->onTouch([](Widget&, TouchEvent) {});
    // The rows come with the list that the opener asks for, not from the one stored before.
    return true;
}

void ActivityRankLayer::updateActivityRankLayer() {
    const auto* manager = ActivityMgr::inst();
    const auto rows =
        kind_ == ActivityMgr::kBrawlRanking ? manager->brawl().ranking : manager->campBattle().ranking;
    list_->clearItems();
    for (const auto& row : rows) {
        auto* line = list_->pushItem(make<Image>(uiImage("layers_ui/team_layer/team_item2_bg")));
        const float middle = line->size().height / 2;
        const std::string texts[] = {base::format("%d", row.rank), row.name, base::format("%d", row.score)};
        for (int column = 0; column < 3; ++column) {
            auto text = make<Text>(texts[column], kFontSize);
            // Under the header of its column, in the list's space.
            const float x = headers_[column + 1]->position().x - list_->position().x;
            text->setPosition({x, middle});
            line->addChild(text);
        }
    }
}
