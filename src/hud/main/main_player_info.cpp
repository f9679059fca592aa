/*
 * Fills the player's frame from PlayerPropertyMgr and handles the taps on it. init looks up the
 * widgets that the other methods write to without checking, so it has to come first. InitRoleInfo
 * sets portrait and name, while UpdateInfo refreshes the numbers that change in play. Choosing an
 * attack mode goes through PkModeSetMgr as a request, and the label on the button changes only
 * when SetPkState is called.
 */
#include "hud/main/main_player_info.h"

#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/fight_power.h"
#include "common/kit/ui_paths.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/targets/pk_mode_set_mgr.h"

using namespace engine;

namespace {

// Mode numbers in the order of the rows. The row's index also picks its text, so the third row,
// index 2, shows text 50312 and requests mode 5; reorder the modes and their texts together.
constexpr std::array kAttackModes{1, 4, 5, 8, 0, 6};
constexpr int kFirstModeText = 50310;
constexpr Color kModeColor{211, 199, 173};
constexpr float kPressedModeScale = 1.1f;

constexpr int kVipTab = 1;
constexpr int kFightImageZ = 99;
constexpr float kDigitScale = 0.6f;

}  // namespace

bool MainPlayerInfo::init() {
    playerName_ = host().get<Text>("player_name");
    playerIcon_ = host().get<Image>("player_icon");
    hpBar_ = host().get<Bar>("progressbar_hp");
    mpBar_ = host().get<Bar>("progressbar_mp");
    hpText_ = host().get<Text>("player_hp");
    mpText_ = host().get<Text>("player_mp");
    levelText_ = host().get<Text>("player_lv");
    fightText_ = host().get<Text>("fight_text");
    stateBg_ = host().get("state_bg");

    host().get("func_touch_rect")->onTap([] { FuncCallBack(); });
    for (const char* name : {"button_state", "button_state_a"})
        host().get(name)->onTap([] { ShowPkStateListCallBack(); });
    // The caption starts blank and waits for SetPkState.
    pkLabel_ = setCaption(*host().get("button_state"), "", 16);

    stateBg_->setVisible(false);
    hpText_->setVisible(false);
    mpText_->setVisible(false);
    host().get("main_fight_img")->setZ(kFightImageZ);
    fillStateList();
    setTouchable(true);
    return true;
}

void MainPlayerInfo::fillStateList() {
    auto* list = stateBg_->get<ListView>("state_list");
    for (int index = 0; index < std::ssize(kAttackModes); ++index) {
        auto* row = list->pushItem(make<Image>(uiImage("main_ui/pk_state_0")));
        auto* text = row->add<Text>(tr(kFirstModeText + index), 20, kModeColor);
        text->setPosition(row->size().center());
        // The index is captured by value because the handler outlives the loop. The caption is
        // enlarged while pressed, and only an Ended touch picks the mode, so a cancelled one
        // changes nothing.
        text->onTouch([index](Widget& sender, TouchEvent event) {
            sender.setScale(sender.isPressed() ? kPressedModeScale : 1);
            if (event == TouchEvent::Ended) StateChangeCallBack(kAttackModes[index]);
        });
    }
}

void MainPlayerInfo::InitRoleInfo() {
    auto* player = PlayerPropertyMgr::Inst();
    // The name may arrive before the actor that tells the sex; this runs again then.
    const std::string portrait = roleIconPath(player->GetSample()->job, player->GetRoleSex());
    playerIcon_->setImage(imageOr(portrait, ""));
    playerName_->setText(player->playerName());
}

// Each bar and its number come from the same sample, so they agree, and the hidden numbers are
// kept current too. The sample and the special record must exist by now, as neither is checked.
void MainPlayerInfo::UpdateInfo() {
    const PlayerSample& sample = *PlayerPropertyMgr::Inst()->GetSample();
    hpText_->setText(base::format("%d/%d", sample.hp, sample.maxHp));
    hpBar_->setPercent(percentOf(sample.hp, sample.maxHp));
    mpText_->setText(base::format("%d/%d", sample.mp, sample.maxMp));
    mpBar_->setPercent(percentOf(sample.mp, sample.maxMp));
    levelText_->setText(std::to_string(sample.level));
    showFightPower(*fightText_, PlayerPropertyMgr::Inst()->GetSpecial()->fightPower, kDigitScale);
}

void MainPlayerInfo::SetPkState(std::string_view text) {
    pkLabel_->setText(text);
}

// Claims a touch only while the list shows and the finger is outside it. A touch on the list is
// left to the rows, which would otherwise lose their tap.
bool MainPlayerInfo::onTouchBegan(const Touch& touch) {
    return stateBg_->isVisible() && !stateBg_->hitTest(touch.position);
}

void MainPlayerInfo::onTouchEnded(const Touch& /*touch*/) {
    stateBg_->setVisible(false);
}

void MainPlayerInfo::FuncCallBack() {
    mainItemMgr::Inst()->SetMenuVisible(!mainItemMgr::Inst()->menuVisible());
    playButtonSound();
}

void MainPlayerInfo::VipCallBack() {
    VipMgr::Inst()->CreateVipLayer(kVipTab);
    playButtonSound();
}

void MainPlayerInfo::ShowPkStateListCallBack() {
    auto* modes = PkModeSetMgr::inst();
    // Closing is tried first, so an open list can still be put away while an activity is running;
    // only opening is refused then.
    if (modes->isOpen()) return modes->closePkModeSetLayer();
    if (hud::isMainActivityRunning()) return showHint(tr(hud::kNotOnThisMapText));
    modes->createPkModeSetLayer();
}

void MainPlayerInfo::StateChangeCallBack(int mode) {
    PkModeSetMgr::inst()->requestMode(mode);
    playButtonSound();
    PkModeSetMgr::inst()->closePkModeSetLayer();
}
