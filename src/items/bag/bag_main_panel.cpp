#include "items/bag/bag_main_panel.h"

#include "base/lifetime.h"
#include "base/not_built.h"
#include "items/bag/bag_mgr.h"
#include "items/records/player_item_controller.h"

BagMainPanel::BagMainPanel(engine::Widget& layout)
    : ItemGridPanel(layout, playerItemController::Inst()->bagItems(), BagMgr::Inst()->slotMarks()) {}

PressActions BagMainPanel::actionsFor(int, int) {
    return {};
}

bool BagMainPanel::init() {
    NOT_BUILT();
    return true;
}

void BagMainPanel::initItem() {
    NOT_BUILT();
}

void BagMainPanel::UpdateMoney() {
    NOT_BUILT();
}
