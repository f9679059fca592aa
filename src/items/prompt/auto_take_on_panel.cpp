#include "items/prompt/auto_take_on_panel.h"

#include "base/log.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/tables/item_data_mgr.h"
#include "hud/main/main_public_panel_mgr.h"
#include "items/records/player_item_controller.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr std::string_view kTimer = "takeOn";
constexpr int kWaitSeconds = 5;
constexpr size_t kMaxNameBytes = 255;

}  // namespace

bool AutoTakeOnPanel::init() {
    layout().get("btn")->onTap([this] { TakeOnCallBack(); });
    icon_ = layout().get<Image>("icon");
    return true;
}

void AutoTakeOnPanel::SetDesc(std::string_view itemName, int slot, int itemId) {
    const auto* type = ItemDataMgr::Inst()->FindItemDataByName(itemName.substr(0, kMaxNameBytes));
    if (!type) return base::logWarning("AutoTakeOnPanel Error: name is can't find Item data!");
    slot_ = slot;
    itemId_ = itemId;
    itemName_ = type->name;
    icon_->setImage(itemIconPath(type->icon));
    MainPublicPanelMgr::Inst()->AddOneItem(MainPublicPanelMgr::kTakeOn);
    // An offer made while one waits keeps the wait of the first. Each tick counts the whole seconds of its
    // own time, however long a frame took, and no more.
    if (!isScheduled(kTimer))
        startCountDown(
            *this, kTimer, kWaitSeconds, [](int) {}, [this] { TakeOnCallBack(); },
            {.callNow = false, .countsElapsed = true, .dropsFractions = true});
}

void AutoTakeOnPanel::TakeOnCallBack() {
    unschedule(kTimer);
    TakeOn();
    HintMgr::Inst()->CloseAutoHintLayer();
}

void AutoTakeOnPanel::TakeOn() {
    MainPublicPanelMgr::Inst()->SubOneItem(MainPublicPanelMgr::kTakeOn);
    // Nothing, once the piece has left the bag.
    if (const auto* item = playerItemController::Inst()->findBagItem(itemId_))
        PlayerPropertyMgr::Inst()->TakeOnEquip(item->itemId, itemName_, slot_);
}
