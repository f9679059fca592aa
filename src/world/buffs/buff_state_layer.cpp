/*
 * Builds the window from its layout and fills it from the manager's list. Each row carries its
 * buff's id as a tag, and later time updates find the buff again by that tag. A change of the list
 * rebuilds all rows, while a passing second rewrites just the time texts. Closing goes through the
 * manager, which holds the window's slot.
 */
#include "world/buffs/buff_state_layer.h"

#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "hud/main/side_panel.h"
#include "world/buffs/buff_state_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstNameText = 10000;

void closeWindow() {
    BuffStateMgr::Inst()->CloseBuffStateLayer();
}

}  // namespace

bool BuffStateLayer::init() {
    Widget* root = addLayout(*this, "buff_state_layer");
    if (!root) return false;
    const Rect visible = stage::visibleRect();
    root->place(visible.at(0, 1), kTopLeft);
    hud::shrinkBelowTopLeft(*root->get("background"));
    emptyNote_ = root->get("no_buffs");
    auto* list = root->get("background")->get<ListView>("buff_list");
    rows_.bind(*list, *root->get("buff_list_item"));
    // The list keeps its touches, so that a long one can be scrolled.
    list->onTap(closeWindow);
    onTapOutside(closeWindow);
    UpdateBuffList();
    return true;
}

void BuffStateLayer::UpdateBuffList() {
    rows_.clear();
    for (const auto& buff : BuffStateMgr::Inst()->buffs()) {
        Widget& row = rows_.addRow();
        row.setTag(buff.id);
        row.get<Image>("buff_item_icon")->setImage(bigBuffIconPath(buff.id));
        // The sum is made in 64 bits, so that a large id cannot overflow int before the cast. Buff
        // 12 takes text 10012.
        row.get<Text>("buff_item_name")->setText(tr(static_cast<int>(kFirstNameText + int64_t{buff.id})));
    }
    emptyNote_->setVisible(rows_.count() == 0);
    UpdateTimeElapsed();
}

void BuffStateLayer::UpdateTimeElapsed() {
    for (int i = 0; i < rows_.count(); ++i) {
        Widget& row = *rows_.row(i);
        // A row whose buff is no longer found keeps its last text until the rows are rebuilt.
        if (const auto* buff = BuffStateMgr::Inst()->findBuff(row.tag())) {
            row.get<Text>("buff_item_time")
                ->setText(buff->secondsLeft < 0 ? "--" : minutesAndSeconds(buff->secondsLeft));
        }
    }
}
