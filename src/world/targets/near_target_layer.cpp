/*
 * Fills a list with a row for each player that the player manager finds in view, and passes a
 * tapped row on to NearTargetMgr. A refill drops the old rows and builds new ones.
 */
#include "world/targets/near_target_layer.h"

#include "common/kit/widget_kit.h"
#include "world/actors/player_manager.h"
#include "world/targets/near_target_mgr.h"

using namespace engine;

bool NearTargetLayer::init() {
    Widget* root = addLayout(*this, "near_target_Layer");
    auto* list = root ? root->find<ListView>("listview") : nullptr;
    if (!list) return false;
    root->get("close_btn")->onTap([] { NearTargetMgr::inst()->closeNearTargetLayer(); });
    rows_.bind(*list, *root->get("tempcell"));
    // The tag carries the player's ID instead of a pointer, so the manager can look the player up
    // again at the time of the tap.
    rows_.onSelect([this](int index) { NearTargetMgr::inst()->onSelectTarget(rows_.row(index)->tag()); });
    return true;
}

void NearTargetLayer::updataLayer() {
    rows_.clear();
    for (const gameActorPlayer* player : playerManager::Inst()->FindPlayerInCurrViewField(true)) {
        Widget& row = rows_.addRow();
        row.setTag(player->GetID());
        row.get<Image>("icon")->setImage(uiImage(numbered("public_ui/p_job_icon_", player->secondValue())));
        auto* name = row.get<Text>("name");
        name->setText(player->GetName());
        name->setColor(player->nameLabel()->color());
    }
}
