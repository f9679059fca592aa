/*
 * Runs a menu on two panels, where type 0 stands for the first and type 1 for the second, and
 * sends each button's tap through one table of functions. A switch is a chain of timed actions:
 * SetMenuType raises moving_ and starts them, and MoveActionEnd settles the second panel and
 * lowers the flag. Showing or hiding a button refits the top rows to the last limit given to
 * fitTopRow.
 */
#include "hud/main/main_func_menu.h"

#include <algorithm>

#include "activity/center/activity_mgr.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "activity/instances/dream_land_mgr.h"
#include "activity/npc/activity_npc_mgr.h"
#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "common/hints/unavailable.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "hud/unlocks/unlock_mgr.h"
#include "shop/store/store_mgr.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/animation/window_anims.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using enum mainItemMgr::MenuButton;

namespace {

constexpr int kAttentionAnim = 1040;
constexpr const char* kAttentionName = "circle";
constexpr int kAutoFightNeedsVipText = 40404;
constexpr int kSiegeRequest = 9010;

// The first panel swings out this far before it leaves, and again before it settles.
constexpr Vec2 kSwing{-70, 0};
constexpr float kTurnSeconds = 0.15f;
constexpr float kTravelSeconds = 0.9f;

// Whether the button's feature opens at a level that the player has not reached.
bool isOutOfReach(int tag) {
    struct Unlock {
        int tag;
        int row;
    };
    static constexpr std::array<Unlock, 3> kUnlocks{
        {{kMenuBoss, 15}, {kMenuTreasure, 16}, {kMenuActivity, 17}}};
    for (const Unlock& unlock : kUnlocks) {
        if (unlock.tag != tag) continue;
        const auto* row = UnlockMgr::Inst()->GetUnlockData(unlock.row);
        // Without unlock data the feature counts as within reach, and so does a level equal to the
        // required one.
        return row && PlayerPropertyMgr::Inst()->GetSample()->level < row->level;
    }
    return false;
}

void teleport() {
    if (PlayerPropertyMgr::Inst()->mapRules().isActivityMap) return showHint(tr(hud::kNotOnThisMapText));
    mainItemMgr::Inst()->mgrButtonCallBack();
}

void toggleAutoFight() {
    auto* dreamLand = DreamLandMgr::inst();
    // Inside the dream land, auto-fight is refused unless its manager allows it; outside, the
    // toggle goes straight through.
    if (dreamLand->IsInDreamLand() && !dreamLand->CanUseGuaJi()) return showHint(tr(kAutoFightNeedsVipText));
    mainItemMgr::Inst()->GuajiButtonCallBack();
}

void openFieldBosses() {
    FieldBossMgr::inst()->selectBoss(1);
    FieldBossMgr::inst()->createFieldBossLayer();
    mainItemMgr::Inst()->SetTopBtnHintState(kMenuBoss, false);
}

void openActivities() {
    ActivityMgr::inst()->SetFirstShowUIState(0, 0);
    ActivityMgr::inst()->createActivityLayer();
}

// One row for each feature. A null name means that the tap leaves no note in the crash log.
struct Function {
    int tag;
    int secondTag;     // of the same function on the other panel
    const char* name;  // for the crash log
    void (*run)();
};

// Below every valid tag, so it never matches a button.
constexpr int kNone = -1;
constexpr Function kFunctions[]{
    {kMenuWelfare, kNone, "GiftBox", [] { GiftBoxMgr::Inst()->OpenGiftBoxLayer(); }},
    {kMenuTreasure, kNone, "Treasure", [] { TreasureMgr::inst()->CreateTreasureLayer(0); }},
    {kMenuVip, kNone, "Vip", [] { VipMgr::Inst()->CreateVipLayer(1); }},
    {kMenuStore, kMenuStore2, "Store", [] { StoreMgr::Inst()->CreateStoreLayer(0); }},
    {kMenuFirstRecharge, kMenuFirstRecharge2, "FirstRechargeReward",
     [] { VipMgr::Inst()->CreateFirstRechargeLayer(); }},
    {kMenuBoss, kNone, "Boss", openFieldBosses},
    {kMenuActivity, kNone, "Activity", openActivities},
    {kMenuTeleport, kMenuTeleport2, "transfer", teleport},
    {kMenuAutoFight, kMenuAutoFight2, nullptr, toggleAutoFight},
    {kMenuBubbleBegin, kMenuBubbleBegin2, "BubblePoint",
     [] { mainItemMgr::Inst()->BubblePointBeginCallBack(); }},
    {kMenuBubbleEnd, kMenuBubbleEnd2, "BubblePointEnd",
     [] { mainItemMgr::Inst()->BubblePointEndCallBack(); }},
    {kMenuComingSoon, kNone, nullptr, showUnavailable},
    {kMenuSiege, kNone, "GongCheng", [] { ActivityNpcMgr::inst()->SendMsg(kSiegeRequest); }},
};

void FuncBtnCallBack(int tag) {
    playButtonSound();
    // A tag found in no row plays the sound and does nothing else.
    for (const Function& function : kFunctions) {
        if (function.tag != tag && function.secondTag != tag) continue;
        if (function.name) hud::noteWindow(function.name);
        function.run();
    }
}

}  // namespace

bool MainFuncMenu::init() {
    panel0_ = host().get("panel_0");
    panel1_ = host().get("panel_1");
    panel0_->setVisible(true);
    panel1_->setVisible(false);
    // Read before any movement. Later moves start from this value and not from the current
    // position, so a switch broken off halfway cannot shift the panel's home.
    panel0Home_ = panel0_->position();
    topRows_ = {panel0_->get<Node>("top_row"), panel1_->get<Node>("top_row")};

    changeBtn_ = host().get("change_btn");
    for (Widget* button : {changeBtn_, host().get("change_btn_a")})
        button->onTap([this] { ChangeBtnCallBack(); });
    for (int tag = 0; tag < kMenuButtonCount; ++tag) {
        // The order of the tags matters: those below kMenuFirstRecharge2 are looked up on the
        // first panel, the rest on the second.
        funcBtns_[tag] =
            (tag < kMenuFirstRecharge2 ? panel0_ : panel1_)->get<Button>(numbered("func_btn_", tag));
        funcBtns_[tag]->onTap([tag] { FuncBtnCallBack(tag); });
    }
    return true;
}

// The range check guards the array, so callers get null for a foreign tag and must test for it.
Button* MainFuncMenu::buttonOf(int tag) const {
    return tag >= 0 && tag < kMenuButtonCount ? funcBtns_[tag] : nullptr;
}

Button* MainFuncMenu::GetBtnById(int tag) const {
    return tag != kMenuWelfare ? buttonOf(tag) : nullptr;
}

void MainFuncMenu::SetBtnVisible(int tag, bool visible) {
    Button* button = GetBtnById(tag);
    if (!button) return;
    button->setVisible(visible);
    // The first shown button of a row may have changed, and with it the scale the row needs.
    fitTopRow(topRowLeft_);
}

bool MainFuncMenu::GetBtnVisible(int tag) const {
    const Button* button = GetBtnById(tag);
    return button && button->isVisible();
}

void MainFuncMenu::SetBtnHintState(int tag, bool on) {
    Button* button = buttonOf(tag);
    // A hint is not switched on for a feature still out of reach, but switching off goes through
    // at any level.
    if (!button || (on && isOutOfReach(tag))) return;
    hud::setButtonDot(*button, on);
    // The animation is found by its name, so a repeated "on" does not add a second one.
    if (!on)
        button->removeChildByName(kAttentionName);
    else if (!button->findChild(kAttentionName))
        addLoopingAnim(*button, kAttentionAnim)->setName(kAttentionName);
}

void MainFuncMenu::SetFuncBtnState(int tag, int state) {
    if (Button* button = buttonOf(tag)) hud::setLockState(*button, state);
}

void MainFuncMenu::showAutoFight(bool running) {
    for (Button* button : {funcBtns_[kMenuAutoFight], funcBtns_[kMenuAutoFight2]}) {
        if (running)
            button->setImages(uiImage("public_ui/p_guaji_btn_cancel1"),
                              uiImage("public_ui/p_guaji_btn_cancel2"));
        else
            button->setImages("hang_btn_1.png", "hang_btn_2.png");
    }
}

void MainFuncMenu::fitTopRow(float left) {
    topRowLeft_ = left;
    for (Node* row : topRows_) {
        // The row's anchor lies by the change arrow; the picture of its first shown button begins `reach`
        // further left.
        float first = row->width();
        for (const auto& button : row->children()) {
            if (button->isVisible()) first = std::min(first, button->bounds().left());
        }
        // For a row 400 wide with its anchor at x = 1, whose first shown button begins at 100, the
        // reach is 300. With no button shown, first stays 400 and the reach is 0, so the row keeps
        // its full size.
        const float reach = row->width() * row->anchor().x - first;
        // The first panel may be in mid-swing or off the screen, so its home is used in place of
        // its current position.
        const Vec2 home = row == topRows_[0] ? panel0Home_ : panel1_->position();
        const float room = home.x + row->position().x - left;
        // A reach of 300 with room for 240 gives a scale of 0.8. Zero or negative room leaves the
        // scale at 1 and so never collapses or mirrors the row.
        row->setScale(room > 0 && room < reach ? room / reach : 1);
    }
}

void MainFuncMenu::SetMenuType(int type) {
    if (type != 0 && type != 1) return;
    // Only taps on the arrow heed this flag. A direct call during a switch is accepted and
    // replaces the running one.
    moving_ = true;
    // The arrow turns only with a real change, or it would end up pointing the wrong way.
    if (std::exchange(menuType_, type) != type)
        changeBtn_->run(act::rotateBy(kTurnSeconds, type == 1 ? 180 : -180));

    const auto end = act::call([this] { MoveActionEnd(); });
    // Also drops the end call of a switch still under way, so MoveActionEnd runs for the newest
    // one only.
    panel0_->stopAllActions();
    if (type == 1) {
        // Far enough to be off the widest screen.
        const Vec2 away{stage::designSize().width, panel0Home_.y};
        // The panel first swings 70 to the left, then travels off to the right, and the end call
        // comes after about 1.05 seconds.
        panel0_->run(act::sequence(
            {act::moveTo(kTurnSeconds, panel0Home_ + kSwing), act::moveTo(kTravelSeconds, away), end}));
    } else {
        // The second panel only fades here. It stays visible until MoveActionEnd hides it, when
        // the first panel is back.
        panel1_->run(act::fadeTo(0.1f, 0));
        // The way back overshoots the home position by the same 70 and then settles on it.
        panel0_->run(act::sequence(
            {act::moveTo(kTravelSeconds, panel0Home_ + kSwing), act::moveTo(0.1f, panel0Home_), end}));
    }
}

void MainFuncMenu::ChangeBtnCallBack() {
    if (!moving_) SetMenuType(1 - menuType_);
}

void MainFuncMenu::MoveActionEnd() {
    panel1_->setVisible(menuType_ == 1);
    if (menuType_ == 1) {
        // The panel may still be opaque, as it is before its first showing, so it is cleared for
        // the fade to start from nothing.
        panel1_->setOpacity(0);
        panel1_->run(act::fadeIn(0.2f));
    }
    moving_ = false;
}
