/*
 * Keeps the power record, the red dots and the slot of the character window, and links them to the
 * server. Replies arrive through the handler table given to NetMgr, change the stored state first
 * and then refresh the window if it is shown. Requests leave the record untouched until a reply
 * comes. Equipment and bag changes are not stored here, only passed on to a shown window.
 */
#include "items/character/role_layer_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "hud/unlocks/unlock_mgr.h"
#include "items/bag/bag_main_panel.h"
#include "items/bag/bag_mgr.h"
#include "items/character/role_equip_panel.h"
#include "items/character/role_layer.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr size_t kMaxPowerBody = 4095;
constexpr int kGradeRefusedString = 222;

// Values of recog in the reply to a request for the next grade.
enum GradeResult { kRisen = 1, kRefused = -1, kTooFewPoints = -2, kLastGrade = -3 };
// Sent as the wish of the player and compared with recog in the reply.
enum NobleLook { kShown = 1, kHidden = 2 };

int playerLevel() {
    return PlayerPropertyMgr::Inst()->GetSample()->level;
}

}  // namespace

RoleLayerMgr* RoleLayerMgr::Inst() {
    return base::singleton<RoleLayerMgr>();
}

RoleLayerMgr::RoleLayerMgr()
    : NetMgr({
          {power::kRecord, &RoleLayerMgr::handle_MSG_SC_ROLE_POWER_RESPONSE},
          {power::kUpdate, &RoleLayerMgr::handle_MSG_SC_ROLE_POWER_UPDATE},
          {power::kGradeResult, &RoleLayerMgr::handle_MSG_SC_ROLE_POWER_GRADE_RESPONSE},
          {power::kNobleLookState, &RoleLayerMgr::handle_MSG_SC_SHOW_SUPER_EQUIP_RESPONSE},
      }) {}

// An index outside the 32 entries, such as 32 or -1, gives the same -1 as a type that is not worn,
// so callers need one test only.
int RoleLayerMgr::ItemType2EquipType(int typeIndex) {
    static constexpr int8_t kSlots[] = {1,  1,  -1, 0,  0, 3,  2,  2, 2,  6,  6,  4,  -1, 4,  -1, -1,
                                        -1, 10, 11, -1, 8, -1, -1, 9, 12, 13, 14, 15, 16, 17, 13, 18};
    return typeIndex >= 0 && typeIndex < std::ssize(kSlots) ? kSlots[typeIndex] : -1;
}

void RoleLayerMgr::CreateRoleLayer(int tab) {
    // A window kept from an earlier opening has missed the changes that came while it was hidden,
    // so its panels reload before it is shown again.
    if (window_) window_->LoadData();
    if (!window_.openCached(UILayerType::Character)) return;
    window_->SetLayerType(tab);
    if (playerLevel() >= GetPowerUnlockLevel()) CheckPowerFlag();
}

void RoleLayerMgr::CloseRoleLayer() {
    window_.close();
}

// Null also for a window that exists but is hidden; callers then drop the change and rely on the
// reload in CreateRoleLayer.
RoleLayer* RoleLayerMgr::shownWindow() const {
    return window_.isShown() ? window_.get() : nullptr;
}

// Kinds of change other than putting on and taking off leave the doll as it is.
void RoleLayerMgr::OperatorEquipLayer(ItemChange change, int itemId, int slot, int bodyLook, int weaponLook) {
    RoleLayer* window = shownWindow();
    if (!window) return;
    if (change == ItemChange::TakeOn) window->doll().AddOneEquip(itemId, slot, bodyLook, weaponLook);
    if (change == ItemChange::TakeOff) window->doll().SubOneEquip(slot, bodyLook, weaponLook);
}

void RoleLayerMgr::OperatorRoleBagLayer(ItemChange change, int itemId, int value) {
    if (RoleLayer* window = shownWindow()) window->bagPage().follow(change, itemId, value);
}

void RoleLayerMgr::OperatorRoleBagLayer(ItemChange change, std::span<const int> itemIds) {
    RoleLayer* window = shownWindow();
    if (!window) return;
    window->bagPage().ItemProcessBat(itemIds, change);
    // Comes after the bag page has taken in the whole batch.
    BagMgr::Inst()->UpdateBagShopLayer();
}

void RoleLayerMgr::InitRoleBagLayer() {
    if (RoleLayer* window = shownWindow()) window->bagPage().initItem();
}

void RoleLayerMgr::UpdatePropertyLayer() {
    if (RoleLayer* window = shownWindow()) window->UpdatePropertyLayer();
}

void RoleLayerMgr::SetHintState(int tab, bool on) {
    if (tab < 0 || tab >= kTabCount) return;
    hints_[tab] = on;
    // Asks for the window itself, not for a shown one, so that the dots of a hidden window stay
    // right too.
    if (window_) window_->SetHintState(tab, on);
    // Must follow the change to hints_, since the button's state is worked out from all tabs:
    // clearing one dot leaves the button lit while another is on.
    mainItemMgr::Inst()->SetBtnHintState(mainItemMgr::kToolRole, GetHintState());
}

// Without a row the level is 0, which holds no player back.
int RoleLayerMgr::GetPowerUnlockLevel() const {
    const auto* row = UnlockMgr::Inst()->GetUnlockData(kPowerUnlockRow);
    return row ? row->level : 0;
}

void RoleLayerMgr::UpdatePowerValue(int power) {
    power_.power = power;
    if (RoleLayer* window = shownWindow()) window->UpdatePowerPanel();
}

// Clears the dot as well as setting it, so call it after any change to the record or the level.
void RoleLayerMgr::CheckPowerFlag() {
    SetHintState(kPowerTab, power_.canRise() && playerLevel() >= GetPowerUnlockLevel());
}

void RoleLayerMgr::Send_MSG_CS_POWER_DATA_REQUEST() {
    // The exchange sets the flag and returns its old value: false on the first call, which sends,
    // and true on later ones, which do not.
    if (!std::exchange(powerRequested_, true)) SendMsg(power::kRecordRequest);
}

void RoleLayerMgr::Send_MSG_CS_POWER_UPGRADE_REQUEST() {
    SendMsg(power::kGradeRequest);
}

void RoleLayerMgr::SetShowSpecialEquipState(bool shown) {
    SendMsg(power::kNobleLookRequest, shown ? kShown : kHidden);
}

// Call after power_ has changed. The main player may not exist yet, in which case only the window
// and the dot are refreshed.
void RoleLayerMgr::showPower() {
    if (RoleLayer* window = shownWindow()) window->UpdatePowerPanel();
    if (auto* player = gamePlayerController::Inst()->mainPlayer())
        player->SetPOWERHUD(power_.power, power_.maxPower);
    CheckPowerFlag();
}

int RoleLayerMgr::handle_MSG_SC_ROLE_POWER_RESPONSE(const netMessage& message) {
    // Checked before parsing, so a bad body leaves the old record in place.
    if (!message.boundedText(kMaxPowerBody, base::TextEnd::BodyEnd)) return kBadBody;
    power_ = power::parseRecord(message.body());
    showPower();
    return kConsumed;
}

int RoleLayerMgr::handle_MSG_SC_ROLE_POWER_UPDATE(const netMessage& message) {
    // The total comes in two parts. Both are cast before the addition, as an unsigned sum cannot
    // overflow into undefined behaviour.
    const uint32_t points = static_cast<uint32_t>(message.param2()) + static_cast<uint32_t>(message.param3());
    // Needs the old total, so it must run before points is overwritten. From 100 to 150 it reports
    // 50; from 150 to 120 the unsigned difference wraps and the cast turns it into -30.
    MessageMgr::Inst()->ShowPersonalMsg(GainKind::Power, static_cast<int>(points - power_.points));
    power_.power = message.param1();
    power_.points = points;
    showPower();
    return kConsumed;
}

// Only plays the animation or shows a hint; the record is not changed here. Unknown results are
// consumed silently.
int RoleLayerMgr::handle_MSG_SC_ROLE_POWER_GRADE_RESPONSE(const netMessage& message) {
    switch (message.recog()) {
        case kRisen:
            if (RoleLayer* window = shownWindow()) window->PlayPowerUpgradeAnim();
            break;
        case kRefused:
            showHint(tr(kGradeRefusedString));
            break;
        case kTooFewPoints:
            showHint(tr(power::kTooFewPointsString));
            break;
        case kLastGrade:
            showHint(tr(power::kLastGradeString));
            break;
        default:
            break;
    }
    return kConsumed;
}

int RoleLayerMgr::handle_MSG_SC_SHOW_SUPER_EQUIP_RESPONSE(const netMessage& message) {
    // Stored before the redraw, so that whatever asks GetShowSpecialEquipState during it gets the
    // new answer. The bag manager receives the same message afterwards.
    showsSpecialEquip_ = message.recog() == kShown;
    if (RoleLayer* window = shownWindow()) window->UpdateSuperEquipVisible();
    BagMgr::Inst()->handleMessage(message);
    return kConsumed;
}
