// The skill wheel and the joystick.
#include "hud/main/main_game_pad.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/main_skills.h"
#include "world/actors/direction.h"

void mainItemMgr::UpdateSkillShortcut() {
    item<MainSkills>(kSkills)->UpdateSkillShortcut();
}

void mainItemMgr::SetSkillCDByID(int skillId) {
    item<MainSkills>(kSkills)->SetSkillCDByID(skillId);
}

void mainItemMgr::ActivateNobleSkill(int state, int skillId) {
    item<MainSkills>(kSkills)->ActivateNobleSkill(state, skillId);
}

void mainItemMgr::CloseSelectEffect() {
    item<MainSkills>(kSkills)->CloseSelectEffect();
}

int mainItemMgr::GetGameSkillButtonInput() const {
    return item<MainSkills>(kSkills)->GetRequiredSkillID();
}

bool mainItemMgr::GetScPanelVisible() const {
    return item<MainSkills>(kSkills)->isShortcutPanelOpen();
}

int mainItemMgr::GetGamePadDir() const {
    return item<MainGamePad>(kGamePad)->getPlayerMoveDir();
}

uint32_t mainItemMgr::GetGamePadMove() {
    const int direction = Inst()->GetGamePadDir();
    // The idle value 255 must be caught here, before it is used as an index into the table of
    // steps.
    if (direction == MainGamePad::kNoDirection) return 0;
    const CellStep step = kDirectionSteps[direction];
    // Both numbers are cut to 16 bits before they are joined, or the sign bits of a negative
    // column step would overwrite the rows. A step of -1 rows and 1 column gives 0xFFFF0001; a
    // reader has to take each half as a signed 16-bit number.
    return uint32_t{static_cast<uint16_t>(step.rows)} << 16 | static_cast<uint16_t>(step.columns);
}

void mainItemMgr::ResetGamePad() {
    item<MainGamePad>(kGamePad)->ResetGamePad();
}
