#include "hud/main/main_item_mgr.h"

#include <algorithm>
#include <limits>

#include "activity/center/activity_mgr.h"
#include "activity/instances/hlsy_activity_mgr.h"
#include "base/log.h"
#include "base/text.h"
#include "common/audio/game_audio_controller.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/screen_pins.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "engine/events.h"
#include "engine/render/sprite_frame.h"
#include "hud/main/auto_action_hint.h"
#include "hud/main/bubble_point_mode.h"
#include "hud/main/main_attack_list.h"
#include "hud/main/main_buff.h"
#include "hud/main/main_ex_loading_bar.h"
#include "hud/main/main_func_menu.h"
#include "hud/main/main_game_pad.h"
#include "hud/main/main_map.h"
#include "hud/main/main_message.h"
#include "hud/main/main_player_info.h"
#include "hud/main/main_public_panel_mgr.h"
#include "hud/main/main_role_select.h"
#include "hud/main/main_skills.h"
#include "hud/main/main_tools_bar.h"
#include "hud/main/side_panel.h"
#include "hud/teleport/transfer_mgr.h"
#include "hud/unlocks/main_unlock_hint.h"
#include "shop/market/market_mgr.h"
#include "world/actors/actor_manager.h"
#include "world/actors/direction.h"
#include "world/actors/game_actor_player.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/actor_picker.h"
#include "world/controllers/game_player_controller.h"
#include "world/skills/skill_fast_set_mgr.h"
#include "world/targets/resurrection_mgr.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 2;
constexpr int kMessagePanelZ = 3;
constexpr int kSkillsPanelZ = 10;

// Of the tool bar's top edge, above the bottom of the screen.
constexpr float kToolbarBaseY = 94;
constexpr float kToolbarTravel = 100;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeOutDelay = 0.1f;
constexpr std::array kPanelsUnderToolBar{mainItemMgr::kSkills, mainItemMgr::kExpBar, mainItemMgr::kMessage};
// From the top-right corner: where the target frame goes on a screen too narrow for it beside the menu.
constexpr Vec2 kSpareTargetPlace{-260, -280};
constexpr int kWheelButtons = 6;
constexpr float kChatToWheel = 6;         // the least gap, in screen points
constexpr float kMenuToPlayerFrame = 24;  // likewise

enum FuncButton { kFuncTeleport = 0, kFuncAutoFight = 1, kFuncBubbleBegin = 2, kFuncBubbleEnd = 3 };
enum TopButton { kTopMarket = 0, kTopActivities = 2 };

constexpr int kFuncButtonBubbleLevel = 60;
constexpr int kMenuBubbleLevel = 55;

constexpr size_t kReviveFields = 10;
enum ReviveMode { kReviveByChoice = 1, kReviveInPlace = 2, kReviveUnasked = 3 };
enum ReviveForm { kNormalForm = 1, kInPlaceForm = 3 };
enum ReviveRequest { kPlainRevive = 0, kConfirmedRevive = 1, kDeclinedRevive = 2 };

}  // namespace

struct mainItemMgr::Parts {
    void fitToScreen(const mainItemMgr& hud) const;
    void fitChatStrip(const mainItemMgr& hud) const;
    void fitTopRow(const mainItemMgr& hud) const;

    Widget* root = nullptr;
    Widget* screen = nullptr;
    ScreenPins pins;
    AutoActionHint* autoHint = nullptr;
    BubblePointMode bubblePoint;
    Widget* targetMarker = nullptr;
    actorPicker::Pickable selected;
    base::Weak<actorSequenceFrameAnim> levelUpAnim;
    int reviveMode = 0;
};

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

// --- Building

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

// --- The player

void mainItemMgr::InitRoleInfo() {
    item<MainPlayerInfo>(kPlayerInfo)->InitRoleInfo();
}

void mainItemMgr::UpdateRoleInfoLayer() {
    item<MainPlayerInfo>(kPlayerInfo)->UpdateInfo();
}

void mainItemMgr::SetPkState(std::string_view text) {
    item<MainPlayerInfo>(kPlayerInfo)->SetPkState(text);
}

void mainItemMgr::UpdateExp(float ratio, bool levelChanged, uint32_t /*exp*/, uint32_t level) {
    item<MainExLoadingBar>(kExpBar)->setLoadingPercent(ratio, levelChanged, level);
}

void mainItemMgr::UpdateMainBuff() {
    item<MainBuff>(kBuffs)->updateMainBuff();
}

void mainItemMgr::CreateLevelUpEffect() {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    if (!player) return;
    auto& effect = parts_->levelUpAnim;
    if (!effect || effect->parent() != player->GetNode())
        effect = player->GetNode()->addChild(actorSequFrameAnimManager::Inst()->CreateSFXAnim(kSfxLevelUp));
    gameAudioController::Inst()->PlayPlayerSound(gameAudioController::kLevelUp);
    effect->eventCallback = [](actorSequenceFrameAnim* anim, auto) {
        anim->Stop();
        anim->setVisible(false);
        anim->eventCallback = nullptr;
    };
    effect->setVisible(true);
    effect->Play(kActionIdle, 0, false);
}

void mainItemMgr::ShowRevivePrompt(std::string_view text) {
    const base::Fields fields = base::tokens(text, ",", kReviveFields);
    const int mode = parts_->reviveMode = fields.number(0);
    if (mode != kReviveByChoice && mode != kReviveInPlace) return;
    ResurrectionMgr::Inst()->SetUpdateRes(mode == kReviveByChoice ? kNormalForm : kInPlaceForm,
                                          fields.text(1), fields.number(2));
}

void mainItemMgr::reviveConfirm(HintEventType event) {
    const int mode = parts_->reviveMode;
    if (mode < kReviveByChoice || mode > kReviveUnasked) return base::logWarning("unkown revive mode!");
    const int choice = event == HintEventType::Confirm ? kConfirmedRevive : kDeclinedRevive;
    HlsyActivityMgr::inst()->CloseHlsyLeftLayer();
    gamePlayerController::Inst()->RequestRevive(mode == kReviveByChoice ? choice : kPlainRevive);
}

void mainItemMgr::onPlayerActCompleted(gameActor* /*actor*/, uint8_t action) {
    if (action == kActionWalk || action == kActionRun || action == kActionStuck) UpdateMapPos();
}

// --- The map

void mainItemMgr::UpdateMapPos() {
    item<MainMap>(kMap)->UpdateMapPos();
}

void mainItemMgr::UpdateMapName(std::string_view name) {
    item<MainMap>(kMap)->UpdateMapName(name);
    currentMapName_ = name;
    parts_->bubblePoint.onMapName(name);
}

void mainItemMgr::UpdateMapState(int areaState) {
    item<MainMap>(kMap)->UpdateMapState(areaState);
    parts_->bubblePoint.onAreaState(areaState);
}

void mainItemMgr::MoveSafePos(int areaState) {
    parts_->bubblePoint.moveSafePos(areaState);
}

std::string mainItemMgr::shownMapName() const {
    return item<MainMap>(kMap)->mapName();
}

// --- Chat and notices

void mainItemMgr::addMessageInfo(const ChatLine& line) {
    item<MainMessage>(kMessage)->addOneMessage(line);
}

void mainItemMgr::addMessageInfo(const PrivateLine& line) {
    item<MainMessage>(kMessage)->addOneMessage(line);
}

void mainItemMgr::messageHint(int count) {
    item<MainExLoadingBar>(kExpBar)->messageHint(count);
}

void mainItemMgr::updateHintNummber(int kind, int count, int value) {
    item<MainMessage>(kMessage)->updateHintNummber(kind, count, value);
}

// --- Skills and the joystick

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
    if (direction == MainGamePad::kNoDirection) return 0;
    const CellStep step = kDirectionSteps[direction];
    return uint32_t{static_cast<uint16_t>(step.rows)} << 16 | static_cast<uint16_t>(step.columns);
}

void mainItemMgr::ResetGamePad() {
    item<MainGamePad>(kGamePad)->ResetGamePad();
}

// --- Targets

void mainItemMgr::UpdateRoleSelected() {
    const actorPicker::Pickable& pick = actorPicker::Inst()->current();
    if (pick.kind == actorPicker::kPlayer && actorManager::Inst()->GetActor(pick.id)) {
        parts_->selected = pick;
    } else if (pick.kind == actorPicker::kNpc || pick.kind == actorPicker::kMonster) {
        parts_->selected = pick;
        parts_->targetMarker->setVisible(false);
    }
    GetSelectRoleInfo()->UpdateRoleSelected();
}

void mainItemMgr::roleSelectedTouch() {
    if (const gameActor* actor = actorManager::Inst()->GetActor(parts_->selected.id))
        hud::openPlayerMenu(actor->GetID(), actor->GetName(), *parts_->targetMarker);
}

MainRoleSelect* mainItemMgr::GetSelectRoleInfo() const {
    return item<MainRoleSelect>(kRoleSelect);
}

int mainItemMgr::selectedTargetLevel() const {
    return GetSelectRoleInfo()->targetLevel();
}

void mainItemMgr::UpdateAttackPlayer(int attackerId) {
    item<MainAttackList>(kAttackList)->InsertAttackPlayer(attackerId);
}

// --- The tool bar and the function menu

void mainItemMgr::SetBtnHintState(int toolButton, bool on) {
    item<MainToolsBar>(kToolsBar)->SetBtnHintState(toolButton, on);
}

void mainItemMgr::SetTopBtnHintState(int menuButton, bool on) {
    item<MainFuncMenu>(kFuncMenu)->SetBtnHintState(menuButton, on);
}

void mainItemMgr::SetTopBtnVisible(int menuButton, bool visible) {
    item<MainFuncMenu>(kFuncMenu)->SetBtnVisible(menuButton, visible);
}

void mainItemMgr::SetFuncBtnState(int panel, int button, int state) {
    if (panel == kToolsBar) item<MainToolsBar>(kToolsBar)->SetFuncBtnState(button, state);
    if (panel == kFuncMenu) item<MainFuncMenu>(kFuncMenu)->SetFuncBtnState(button, state);
}

void mainItemMgr::SetFuncMenuType(int type) {
    item<MainFuncMenu>(kFuncMenu)->SetMenuType(type);
}

void mainItemMgr::ShowUnlockHint(int mode, int id) {
    MainPublicPanelMgr::Inst()->ShowUnlockHint(mode, id);
}

bool mainItemMgr::getMainToolBarVisible() const {
    return panels_[kToolsBar]->isVisible();
}

void mainItemMgr::SetMenuVisible(bool show) {
    slideToolBar(show);
    for (const Item index : kPanelsUnderToolBar) {
        if (show)
            panels_[index]->run(act::sequence({act::delay(kFadeOutDelay + kSlideSeconds), act::hide()}));
        else
            panels_[index]->setVisible(true);
    }
}

void mainItemMgr::ChangeMenuVisible() {
    const bool show = !menuVisible_;
    slideToolBar(show);
    if (show) panels_[kSkills]->setVisible(false);
}

void mainItemMgr::slideToolBar(bool show) {
    Widget& bar = *panels_[kToolsBar];
    const float from = bar.position().y;
    const float to = show ? kToolbarBaseY : kToolbarBaseY - kToolbarTravel;
    bar.stopAllActions();
    // Only the height changes: a window that opens meanwhile may change the screen's width.
    bar.run(act::sequence(
        {act::tween(kSlideSeconds, [&bar, from, to](float t) { bar.setY(std::lerp(from, to, t)); }),
         act::call([this, show] { menuVisible_ = show; })}));
    for (const Item index : kPanelsUnderToolBar) {
        panels_[index]->stopAllActions();
        panels_[index]->run(act::sequence(
            {act::delay(show ? kFadeOutDelay : kSlideSeconds), act::fadeTo(kSlideSeconds, show ? 0 : 255)}));
    }
}

void mainItemMgr::mgrButtonCallBack() {
    playButtonSound();
    if (hud::isMainActivityRunning()) return showHint(tr(hud::kNoTeleportText));
    TransferMgr::inst()->createTransferLayer();
}

void mainItemMgr::TopBtnCallBack(int tag) {
    playButtonSound();
    if (tag == kTopMarket) MarketMgr::Inst()->CreateMarketLayer();
    if (tag == kTopActivities) ActivityMgr::inst()->createActivityLayer();
}

// --- Walking and fighting by itself

void mainItemMgr::ShowAutoActionHint(int state) {
    autoActionState_ = state;
    parts_->autoHint->show(state);
    if (state != kAutoWalk && state != kAutoFight) item<MainFuncMenu>(kFuncMenu)->showAutoFight(false);
}

void mainItemMgr::GuajiButtonCallBack() {
    const bool start = autoActionState_ != kAutoFight;
    ShowAutoActionHint(start ? kAutoFight : kAutoNone);
    robotOperate::Inst()->EnableRobotRun(start);
    playButtonSound();
    if (start) item<MainFuncMenu>(kFuncMenu)->showAutoFight(true);
}

// --- Bubble-point time

void mainItemMgr::BubblePointCallBack(int tag) {
    if (tag == kFuncBubbleBegin)
        BubblePointMode::requestBegin(kFuncButtonBubbleLevel);
    else
        BubblePointEndCallBack();
}

void mainItemMgr::BubblePointBeginCallBack() {
    BubblePointMode::requestBegin(kMenuBubbleLevel);
}

void mainItemMgr::BubblePointEndCallBack() {
    parts_->bubblePoint.requestEnd();
}

void mainItemMgr::BubblePointBegin() {
    parts_->bubblePoint.begin();
}

void mainItemMgr::BubblePointExit() {
    parts_->bubblePoint.exit();
}

void mainItemMgr::ExitUpdateBubblePoint() {
    parts_->bubblePoint.offerAgain();
}

void mainItemMgr::SetExitSign() {
    parts_->bubblePoint.keepRunning();
}

bool mainItemMgr::GetBubblePointState() const {
    return parts_->bubblePoint.isCounting();
}

void mainItemMgr::setBubbleSeconds(int seconds) {
    parts_->bubblePoint.setSeconds(seconds);
}
