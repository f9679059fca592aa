/*
 * Fills the hint area for one row of the unlock table and asks the public panel to add or remove
 * it. The level difference is worked out on each showing, so it stays as it was until the next
 * call.
 */
#include "hud/unlocks/unlock_hint_panel.h"

#include "engine/ui/widgets.h"
#include "hud/main/main_public_panel_mgr.h"
#include "hud/unlocks/unlock_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

UnlockHintPanel::UnlockHintPanel(Widget& area)
    : icon_(area.get<Image>("icon")), levelsMissing_(area.get<Text>("desc")) {}

void UnlockHintPanel::ShowUnlockHint(int mode, int id) {
    // Hiding is handled before the lookup and so needs no valid id.
    if (mode == UnlockMgr::kHideHint)
        return MainPublicPanelMgr::Inst()->SubOneItem(MainPublicPanelMgr::kUnlockHint);
    const auto* row = UnlockMgr::Inst()->findById(id);
    if (mode != UnlockMgr::kShowHint || !row) return;

    icon_->setImage(UnlockMgr::iconPath(id));
    levelsMissing_->setText(std::to_string(row->level - PlayerPropertyMgr::Inst()->GetSample()->level));
    MainPublicPanelMgr::Inst()->AddOneItem(MainPublicPanelMgr::kUnlockHint);
}
