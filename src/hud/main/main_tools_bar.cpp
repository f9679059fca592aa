/*
 * Ties the numbered buttons of the tool panel to a table of window openers, and passes dots and
 * lock states on to a button by its index. A tap runs the table row with the button's own index,
 * which hides the menu and then opens the window. init has to run first, because it looks up the
 * widgets that the button setters and the touch handler use.
 */
#include "hud/main/main_tools_bar.h"

#include "common/audio/game_audio_controller.h"
#include "common/kit/widget_kit.h"
#include "guild/guild_mgr.h"
#include "hud/settings/setting_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/character/role_layer_mgr.h"
#include "items/reinforce/reinforce_mgr.h"
#include "social/friends/friend_mgr.h"
#include "social/ranking/rank_mgr.h"
#include "world/settings/assisitant_setting_mgr.h"
#include "world/skills/skill_layer_mgr.h"

using namespace engine;

namespace {

struct Tool {
    const char* name;  // for the crash log
    void (*open)();
};

// A row's place is the number of its button in the layout and the index that the setters take, so
// reordering the rows changes what the existing buttons open.
constexpr std::array<Tool, mainItemMgr::kToolButtonCount> kTools{{
    {"Role", [] { RoleLayerMgr::Inst()->CreateRoleLayer(0); }},
    {"Bag", [] { BagMgr::Inst()->CreateBagLayer(); }},
    {"Skills", [] { SkillLayerMgr::Inst()->CreateSkillNewLayer(); }},
    {"Reinforce", [] { ReinforceMgr::Inst()->CreateReinforceLayer(-1); }},
    {"Guild", [] { GuildMgr::Inst()->Send_MSG_OpenGuildLayer(); }},
    {"Friend", [] { FriendMgr::Inst()->RequestFriendListData(true); }},
    {"Rank", [] { RankMgr::Inst()->CreateRankLayer(); }},
    {"Setting",
     [] { AssisitantSettingMgr::inst()->createAssistantSetingLayer(AssisitantSettingMgr::kGameTab); }},
}};

// The window is noted before it is opened, so that its name is already recorded if opening it
// fails.
void TagCallBack(const Tool& tool) {
    playButtonSound();
    mainItemMgr::Inst()->SetMenuVisible(false);
    hud::noteWindow(tool.name);
    tool.open();
}

// Serves both as the guard of the setters and as the end of the loop in init.
bool isButton(int index) {
    return index >= 0 && index < mainItemMgr::kToolButtonCount;
}

}  // namespace

bool MainToolsBar::init() {
    toolsPanel_ = host().get("panel_tools");
    for (int index = 0; isButton(index); ++index) {
        toolBtns_[index] = toolsPanel_->get(numbered("tools_btn_", index));
        toolBtns_[index]->setVisible(true);
        // The index is captured by value, since the tap comes long after the loop has ended.
        toolBtns_[index]->onTap([index] { TagCallBack(kTools[index]); });
    }
    setTouchable(true);
    return true;
}

void MainToolsBar::SetBtnHintState(int button, bool on) {
    if (isButton(button)) hud::setButtonDot(*toolBtns_[button], on);
}

void MainToolsBar::SetFuncBtnState(int button, int state) {
    if (isButton(button)) hud::setLockState(*toolBtns_[button], state);
}

void MainToolsBar::toSysteam() {
    SettingMgr::inst()->createSettingLayer();
}

bool MainToolsBar::onTouchBegan(const Touch& touch) {
    if (!toolsPanel_->hitTest(touch.position)) mainItemMgr::Inst()->SetMenuVisible(false);
    return false;
}
