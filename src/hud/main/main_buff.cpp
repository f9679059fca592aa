/*
 * Rebuilds the row of buff icons from scratch on each update, in the buff manager's own order and
 * up to five of them. The icons and the button all open the same window.
 */
#include "hud/main/main_buff.h"

#include "common/kit/widget_kit.h"
#include "world/buffs/buff_state_mgr.h"

using namespace engine;

namespace {

constexpr int kMaxIcons = 5;
constexpr float kGap = 4;

}  // namespace

bool MainBuff::init() {
    buffList_ = host().get<ListView>("list_view");
    buffList_->setGap(kGap);
    host().get("buff_btn")->onTap([this] {
        // With no icon in the row, the button does nothing.
        if (buffList_->itemCount() > 0) BuffStateMgr::Inst()->CreateBuffStateLayer();
    });
    return true;
}

void MainBuff::updateMainBuff() {
    buffList_->clearItems();
    for (const auto& buff : BuffStateMgr::Inst()->buffs()) {
        if (buffList_->itemCount() == kMaxIcons) break;
        auto* icon = buffList_->pushItem(make<Image>(smallBuffIconPath(buff.id)));
        icon->setSize({buffList_->height(), buffList_->height()});
        icon->onTap([] { BuffStateMgr::Inst()->CreateBuffStateLayer(); });
    }
}
