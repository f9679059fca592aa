/*
 * Shows the privileges of one level at a time and lets the player page to its neighbours.
 * viewedLevel_ is empty until a level is chosen, and selecting the tab empties it again, which
 * leads back to the player's own level. If the data is not held, VipMgr asks for it and calls
 * ShowCurViewVipInfo when it comes, so the viewed level has to be kept in between.
 */
#include "shop/vip/vip_panel.h"

#include "common/tables/string_table.h"
#include "common/widgets/multi_line_color_text.h"
#include "shop/vip/vip_art.h"
#include "shop/vip/vip_mgr.h"

using namespace engine;
using namespace vip;

namespace {

constexpr int kBeforeAmountString = 20307;
constexpr int kAfterAmountString = 20308;
constexpr int kNoLevelString = 20316;

constexpr Color kConditionColor{201, 154, 99};
constexpr int kFontSize = 20;

}  // namespace

bool VipPanel::init() {
    layout().get("btn_turn_left")->onTap([this] { turnBy(-1); });
    layout().get("btn_turn_right")->onTap([this] { turnBy(1); });
    return true;
}

void VipPanel::UpdatePanelView() {
    viewedLevel_.reset();
    ShowCurViewVipInfo();
}

void VipPanel::turnBy(int step) {
    // With nothing viewed yet, a player of level 3 who turns right gets level 4.
    viewedLevel_ = viewedLevel_.value_or(VipMgr::Inst()->vipLevel()) + step;
    ShowCurViewVipInfo();
}

void VipPanel::ShowCurViewVipInfo() {
    // Turning below 0 also leads back to the player's own level.
    if (!viewedLevel_ || *viewedLevel_ < 0) viewedLevel_ = VipMgr::Inst()->vipLevel();
    // Without data, the level drawn before stays on show.
    if (const VipInfo* info = VipMgr::Inst()->getVipInfo(*viewedLevel_)) SetShowVipInfo(*viewedLevel_, *info);
}

void VipPanel::SetShowVipInfo(int level, const VipInfo& info) {
    layout().get<Text>("info_title")->setText(std::to_string(level));
    Widget& condition = *layout().get("img_prompt_pos");
    // Level 0 has a fixed sentence in place of an amount.
    if (level > 0) {
        showLine(condition, kCenter,
                 {words(tr(kBeforeAmountString) + std::to_string(info.needIngot), kConditionColor),
                  ingotIcon(), words(tr(kAfterAmountString), kConditionColor)});
    } else {
        showLine(condition, kCenter, {words(tr(kNoLevelString), kConditionColor)});
    }

    auto* list = layout().get<ListView>("list_view");
    list->clearItems();
    for (const auto& line : MultiLineColorText::AnalyStr(info.desc, list->width(), kFontSize, kBodyTextColor))
        list->pushItem(line);

    // With a highest level of 10, level 0 has only the right button and level 10 only the left.
    layout().get("btn_turn_left")->setVisible(level > 0);
    layout().get("btn_turn_right")->setVisible(level < VipMgr::Inst()->maxVipLevel());
}
