/*
 * Shows a box with a go-on and an exit button and carries out the choice. The player's level, read
 * once in init(), decides whether the go-on button offers to stay or merely closes the box. Both
 * buttons end in ButtonCallback(), which tells them apart by tag.
 */
#include "activity/bubble_point/bubble_point_confirm.h"

#include "activity/bubble_point/bubble_point_mrg.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/main/main_item_mgr.h"
#include "hud/teleport/transfer_protocol.h"
#include "world/player/player_property_mgr.h"
#include "world/settings/assisitant_setting_mgr.h"

using namespace engine;

namespace {

enum Tag { kLeave = 0, kStay = 1, kClose = 2 };
enum TextId { kStayText = 30606, kTooLowText = 30607, kCloseCaption = 30608, kStayCaption = 30609 };
constexpr int kLeastBubbleLevel = 60;

}  // namespace

bool BubblePointConfirm::init() {
    Widget* root = addLayout(*this, "bubble_point_confirm");
    if (!root) return false;
    Widget* panel = root->get("Panel");
    Widget* goOn = panel->get("goon");
    // Level 59 gets the too-low text and a button that just closes; level 60 gets the offer to
    // stay.
    const bool tooLow = PlayerPropertyMgr::Inst()->GetSample()->level < kLeastBubbleLevel;
    panel->get<Text>("miasu")->setText(tr(tooLow ? kTooLowText : kStayText));
    goOn->setTag(tooLow ? kClose : kStay);
    setCaption(*goOn, tr(tooLow ? kCloseCaption : kStayCaption), 22);
    goOn->onTap([this, tag = goOn->tag()] { ButtonCallback(tag); });
    Widget* leave = panel->get("exit");
    leave->setTag(kLeave);
    leave->onTap([this] { ButtonCallback(kLeave); });
    // Nothing below takes a touch while it is open.
    root->get("shield")->onTouch([](Widget&, TouchEvent) {});
    return true;
}

void BubblePointConfirm::ButtonCallback(int tag) {
    if (tag == kStay) {
        auto* main = mainItemMgr::Inst();
        // If the main screen already reports the bubble-point state, no transfer is requested and
        // staying merely closes the box.
        if (!main->GetBubblePointState()) {
            BubblePointMrg::Inst()->SendMsg(transfer::kTransferRequest, 1);
            main->SetExitSign();
            main->ExitUpdateBubblePoint();
        }
    } else if (tag == kLeave) {
        // To the role list, as the assistant's change of role does.
        AssisitantSettingMgr::inst()->leaveForRoleList();
    }
    // Reached for each tag, and for kClose it is the only step. It stands last so that nothing
    // uses the box after its closing.
    BubblePointMrg::Inst()->CloseBubblePointConfirm();
}
