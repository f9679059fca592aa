// The main screen's core: building it from its layout, and keeping it fitted to the screen. The other
// main_item_*_mgr files hold what one part of the screen shows and does.
#include "hud/main/main_item_mgr.h"

#include <algorithm>
#include <limits>

#include "common/kit/widget_kit.h"
#include "engine/events.h"
#include "engine/render/sprite_frame.h"
#include "hud/main/auto_action_hint.h"
#include "hud/main/main_attack_list.h"
#include "hud/main/main_buff.h"
#include "hud/main/main_ex_loading_bar.h"
#include "hud/main/main_func_menu.h"
#include "hud/main/main_game_pad.h"
#include "hud/main/main_item_parts.h"
#include "hud/main/main_map.h"
#include "hud/main/main_message.h"
#include "hud/main/main_player_info.h"
#include "hud/main/main_role_select.h"
#include "hud/main/main_skills.h"
#include "hud/main/main_tools_bar.h"
#include "hud/main/side_panel.h"
#include "hud/unlocks/main_unlock_hint.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/skills/skill_fast_set_mgr.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 2;
constexpr int kMessagePanelZ = 3;
constexpr int kSkillsPanelZ = 10;
// From the top-right corner: where the target frame goes on a screen too narrow for it beside the menu.
constexpr Vec2 kSpareTargetPlace{-260, -280};
constexpr int kWheelButtons = 6;
constexpr float kChatToWheel = 6;         // the least gap, in screen points
constexpr float kMenuToPlayerFrame = 24;  // likewise

}  // namespace

void mainItemMgr::Parts::fitToScreen(const mainItemMgr& hud) const {
    // The layout's root covers the screen, and the auto-action banners stand in it where they do on a screen
    // of the design's height.
    const Size room = hud::coverScreen(*root);
    screen->setPosition({});
    screen->setSize(room);
    // How high the tool bar stands is the slide's business.
    Widget& toolBar = *hud.panels_[kToolsBar];
    const float toolBarY = toolBar.position().y;
    pins.apply({{}, room});
    toolBar.setY(toolBarY);
    fitTopRow(hud);

    Widget& target = *hud.panels_[kRoleSelect];
    if (target.bounds().intersects(hud.panels_[kFuncMenu]->bounds()))
        target.setPosition(room.at(1, 1) + kSpareTargetPlace);
    hud.item<MainExLoadingBar>(kExpBar)->setBarWidth(room.width);
    autoHint->fitTo({{}, room});
    fitChatStrip(hud);
}

// On a narrow screen the chat strip, pulled up or not, would reach under the skill wheel: it shrinks about
// its middle until it clears the wheel's buttons.
void mainItemMgr::Parts::fitChatStrip(const mainItemMgr& hud) const {
    Widget& chat = *hud.panels_[kMessage];
    chat.setScale(1);
    const Node& box = *chat.get("message_ui_bg");
    const Rect strip = box.screenBounds();
    float wheelLeft = std::numeric_limits<float>::max();
    for (int index = 0; index < kWheelButtons; ++index) {
        const Node* button = hud.panels_[kSkills]->find(numbered("skill_button_", index));
        if (button) wheelLeft = std::min(wheelLeft, button->screenBounds().left());
    }
    const float halfWidth = strip.size.width / 2;
    const float room = wheelLeft - kChatToWheel - (strip.left() + halfWidth);
    if (room >= halfWidth || room <= 0) return;
    const float middle = strip.left() + halfWidth;
    chat.setScale(room / halfWidth);
    const Rect shrunk = box.screenBounds();
    const Node& parent = *chat.parent();
    const float drift =
        parent.toLocal({shrunk.left() + shrunk.size.width / 2, 0}).x - parent.toLocal({middle, 0}).x;
    chat.setX(chat.position().x - drift);
}

// Below about 11:8 the menu's top row would come close to the player's frame, and run into it on a screen
// narrower than 4:3: it shrinks towards the map frame until it keeps a clear gap.
void mainItemMgr::Parts::fitTopRow(const mainItemMgr& hud) const {
    const float frameRight = hud.panels_[kPlayerInfo]->screenBounds().right();
    const Widget& menu = *hud.panels_[kFuncMenu];
    hud.item<MainFuncMenu>(kFuncMenu)->fitTopRow(menu.toLocal({frameRight + kMenuToPlayerFrame, 0}).x);
}

mainItemMgr* mainItemMgr::Inst() {
    static const auto* const instance = new Ref<mainItemMgr>(make<mainItemMgr>());
    return instance->get();
}

mainItemMgr::mainItemMgr() : parts_(std::make_unique<Parts>()) {
    gamePlayerController::Inst()->addCompletionCallback(
        guarded([this](gameActor* actor, uint8_t action) { onPlayerActCompleted(actor, action); }));
}

mainItemMgr::~mainItemMgr() = default;

bool mainItemMgr::init() {
    // The login road already draws the skill shortcuts, before the world state has loaded these frames.
    frames::addList("android/zhcn/role/misc.plist");

    // What the layout lacks is reported once and replaced by blanks, so every widget exists whatever happens.
    Ref<Widget> layout = loadLayout(uiLayout("ui/main_ui/main_layer"));
    Widget* root = parts_->root = addChild(layout ? layout : make<Panel>(), kLayoutZ);
    parts_->screen = root->get("main_layer");
    for (int index = 0; index < kItemCount; ++index) {
        panels_[index] = parts_->screen->get(numbered("main_ui_", index));
        parts_->pins.add(*panels_[index]);
    }
    panels_[kMessage]->setZ(kMessagePanelZ);
    panels_[kSkills]->setZ(kSkillsPanelZ);

    createWidgets();
    bindFuncButtons();
    bindTargetMarker();
    parts_->autoHint = root->add<AutoActionHint>();
    parts_->fitToScreen(*this);
    events::listen(*this, stage::kVisibleRectChanged,
                   [this](const std::any&) { parts_->fitToScreen(*this); });

    panels_[kToolsBar]->setVisible(true);
    SetMenuVisible(false);
    return true;
}

template <class Kind>
void mainItemMgr::createWidget(Item index, int z) {
    widgets_[index] = panels_[index]->addChild(make<Kind>(*panels_[index]), z);
}

void mainItemMgr::createWidgets() {
    widgets_[kGamePad] = panels_[kGamePad]->addChild(make<MainGamePad>(), 2);
    createWidget<MainFuncMenu>(kFuncMenu, 3);
    createWidget<MainToolsBar>(kToolsBar, 3);
    createWidget<MainSkills>(kSkills, 3);
    SkillFastSetMgr::inst()->mountLayer(panels_[kSkills]);
    createWidget<MainMap>(kMap, 0);
    createWidget<MainPlayerInfo>(kPlayerInfo, 0);
    createWidget<MainMessage>(kMessage, 0);
    createWidget<MainExLoadingBar>(kExpBar, 1);
    createWidget<MainBuff>(kBuffs, 1);
    createWidget<MainRoleSelect>(kRoleSelect, 1);
    createWidget<MainAttackList>(kAttackList, 1);
    createWidget<MainUnlockHint>(kUnlockHint, 1);
    parts_->bubblePoint.attach(*item<MainFuncMenu>(kFuncMenu), *item<MainMap>(kMap));
}

void mainItemMgr::bindFuncButtons() {
    const auto button = [this](int index) { return panels_[kUnlockHint]->get(numbered("btn_func_", index)); };
    button(kFuncTeleport)->onTap([this] { mgrButtonCallBack(); });
    button(kFuncAutoFight)->onTap([this] { GuajiButtonCallBack(); });
    for (const int tag : {kFuncBubbleBegin, kFuncBubbleEnd})
        button(tag)->onTap([this, tag] { BubblePointCallBack(tag); });
}

void mainItemMgr::bindTargetMarker() {
    Widget* marker = parts_->targetMarker = panels_[kMap]->get("role_selected");
    marker->setTouchable(true);
    auto* ring = marker->get<Image>("role_selected_ring");
    ring->setImage(uiImage("public_ui/role_icon/role_icon_ring"));
    ring->setVisible(true);
    marker->get("role_selected_face")->onTap([this] { roleSelectedTouch(); });
    marker->setVisible(false);
}

Node* mainItemMgr::getMainItemNode(int index) const {
    return index >= 0 && index < kItemCount ? widgets_[index] : nullptr;
}
