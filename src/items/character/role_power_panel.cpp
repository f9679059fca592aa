/*
 * Shows the power record held by RoleLayerMgr and lets the player ask for the next grade. The
 * panel keeps no copy of the numbers: UpdatePanelView reads the whole record anew and spreads it
 * over the smaller setters. A tap goes through askToRise to the manager, and a successful reply
 * comes back as PlayUpgradeAnim.
 */
#include "items/character/role_power_panel.h"

#include <fmt/format.h>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "items/character/role_layer_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace engine;

namespace {

constexpr std::pair<const char*, int> kCaptions[] = {
    {"hurt_sub", 214}, {"recover", 215}, {"attack", 216}, {"power", 217}};
constexpr int kUpgradeString = 218;
constexpr int kPowerRule = 0;
constexpr int kFillingAnim = 500;
constexpr int kFlashAnim = 501;
constexpr int kFlashZ = 999;
// Stands in for a requirement of 0, which would otherwise be the divisor of the filling's height.
constexpr uint32_t kPointsWhenUnknown = 100;

// Checks the record at hand first, so a request that is bound to fail is answered with a hint and
// not sent.
void askToRise() {
    const power::Record& record = RoleLayerMgr::Inst()->powerRecord();
    if (record.points < record.pointsNeeded) return showHint(tr(power::kTooFewPointsString));
    if (record.isLastGrade) return showHint(tr(power::kLastGradeString));
    RoleLayerMgr::Inst()->Send_MSG_CS_POWER_UPGRADE_REQUEST();
}

}  // namespace

bool RolePowerPanel::init() {
    // Must come first, as setText looks its widgets up in panel_.
    panel_ = layout().getChild("panel");
    for (const auto& [name, stringId] : kCaptions) setText(name, tr(stringId));
    upgrade_ = panel_->get("updrage");
    upgrade_->onTap(askToRise);
    setCaption(*upgrade_, tr(kUpgradeString));
    upgradeDot_ = panel_->get("upgrade_dot");
    upgradeDot_->setVisible(false);
    panel_->get("rule")->onTap([] { HintMgr::Inst()->CreateRuleHintLayer(kPowerRule); });
    addFilling();
    return true;
}

void RolePowerPanel::addFilling() {
    vessel_ = layout().getChild("back")->get("anim_pos");
    filling_ = vessel_->addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(kFillingAnim));
    // Pinned by its top left corner to the vessel's origin, so its y is the height its upper edge
    // reaches; at 0 the vessel looks empty.
    if (filling_) filling_->place({0, 0}, {0, 1});
}

// Its pictures are large and seldom seen, so they are not loaded with the window.
void RolePowerPanel::addFlash() {
    flash_ = layout().addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(kFlashAnim), kFlashZ);
    if (!flash_) return;
    flash_->setName("grade_flash");
    flash_->place(vessel_->position(), kCenter);
    // Hidden rather than removed, so flash_ stays valid for the next rise.
    flash_->eventCallback = [](actorSequenceFrameAnim* flash, auto) { flash->setVisible(false); };
}

void RolePowerPanel::setText(std::string_view name, std::string_view text) {
    panel_->get<Text>(name)->setText(text);
}

void RolePowerPanel::UpdatePanelView() {
    if (filling_) {
        filling_->Stop();
        filling_->Play();
    }
    const power::Record& record = RoleLayerMgr::Inst()->powerRecord();
    UpdateLevel(record.grade);
    UpdateExperence(record.points, record.pointsNeeded);
    UpdatePower(record.power, record.maxPower);
    SetAttri(record.damageReduction, record.recovery, record.attack);
    // Undoes an earlier SetFullLevel; the last grade hides the button again below.
    upgrade_->setVisible(true);
    upgradeDot_->setVisible(record.canRise());
    // Has to follow UpdateExperence, whose points text it replaces.
    if (record.isLastGrade) SetFullLevel();
}

void RolePowerPanel::UpdateLevel(int grade) {
    setText("level_value", std::to_string(grade));
}

void RolePowerPanel::UpdateExperence(uint32_t points, uint32_t needed) {
    if (needed == 0) needed = kPointsWhenUnknown;
    setText("experience", fmt::format("{}/{}", points, needed));
    // The text may read 250/200, but the filling stops at the top of the vessel. With 50 of 200
    // points and a height of 80, y is 25 / 100 * 80 = 20.
    if (filling_) filling_->setY(percentOf(std::min(points, needed), needed) / 100 * vessel_->height());
}

void RolePowerPanel::UpdatePower(int power, int maximum) {
    panel_->get<Bar>("power_value")->setPercent(percentOf(power, maximum));
    // Printed as unsigned, so a value above the range of int does not appear with a minus sign.
    setText("power_scale",
            fmt::format("{}/{}", static_cast<uint32_t>(power), static_cast<uint32_t>(maximum)));
}

void RolePowerPanel::SetAttri(int reduction, int recovery, int attack) {
    setText("hurt_sub_value", fmt::format("{}%", reduction));
    setText("recover_value", std::to_string(recovery));
    setText("attack_value", std::to_string(attack));
}

void RolePowerPanel::SetFullLevel() {
    setText("experience", tr(power::kLastGradeString));
    upgrade_->setVisible(false);
}

void RolePowerPanel::PlayUpgradeAnim() {
    // The first rise creates the flash. If that fails, flash_ stays null, nothing is played and
    // the next rise tries again.
    if (!flash_ && vessel_) addFlash();
    if (!flash_) return;
    flash_->setVisible(true);
    // Stopping first lets a second rise restart a flash that is still running.
    flash_->Stop();
    flash_->Play(kActionIdle, 0, false);
}
