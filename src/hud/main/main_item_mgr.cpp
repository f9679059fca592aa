#include "hud/main/main_item_mgr.h"

#include "base/not_built.h"

struct mainItemMgr::Parts {};
mainItemMgr::mainItemMgr() = default;
mainItemMgr::~mainItemMgr() = default;
bool mainItemMgr::init() {
    return true;
}
mainItemMgr* mainItemMgr::Inst() {
    static const auto* const instance = new engine::Ref<mainItemMgr>(engine::make<mainItemMgr>());
    return instance->get();
}

engine::Node* mainItemMgr::getMainItemNode(int) const {
    NOT_BUILT();
    return {};
}

void mainItemMgr::InitRoleInfo() {
    NOT_BUILT();
}

void mainItemMgr::UpdateRoleInfoLayer() {
    NOT_BUILT();
}

void mainItemMgr::SetPkState(std::string_view) {
    NOT_BUILT();
}

void mainItemMgr::UpdateExp(float, bool, uint32_t, uint32_t) {
    NOT_BUILT();
}

void mainItemMgr::UpdateMainBuff() {
    NOT_BUILT();
}

void mainItemMgr::CreateLevelUpEffect() {
    NOT_BUILT();
}

void mainItemMgr::ShowRevivePrompt(std::string_view) {
    NOT_BUILT();
}

void mainItemMgr::reviveConfirm(HintEventType) {
    NOT_BUILT();
}

void mainItemMgr::UpdateMapPos() {
    NOT_BUILT();
}

void mainItemMgr::UpdateMapName(std::string_view) {
    NOT_BUILT();
}

void mainItemMgr::UpdateMapState(int) {
    NOT_BUILT();
}

void mainItemMgr::MoveSafePos(int) {
    NOT_BUILT();
}

std::string mainItemMgr::shownMapName() const {
    NOT_BUILT();
    return {};
}

void mainItemMgr::addMessageInfo(const ChatLine&) {
    NOT_BUILT();
}

void mainItemMgr::addMessageInfo(const PrivateLine&) {
    NOT_BUILT();
}

void mainItemMgr::UpdateMessageInfo() {
    NOT_BUILT();
}

void mainItemMgr::messageHint(int) {
    NOT_BUILT();
}

void mainItemMgr::updateHintNummber(int, int, int) {
    NOT_BUILT();
}

void mainItemMgr::UpdateSkillShortcut() {
    NOT_BUILT();
}

void mainItemMgr::SetSkillCDByID(int) {
    NOT_BUILT();
}

void mainItemMgr::ActivateNobleSkill(int, int) {
    NOT_BUILT();
}

void mainItemMgr::CloseSelectEffect() {
    NOT_BUILT();
}

int mainItemMgr::GetGameSkillButtonInput() const {
    NOT_BUILT();
    return -1;
}

bool mainItemMgr::GetScPanelVisible() const {
    NOT_BUILT();
    return {};
}

int mainItemMgr::GetGamePadDir() const {
    NOT_BUILT();
    return {};
}

uint32_t mainItemMgr::GetGamePadMove() {
    NOT_BUILT();
    return {};
}

void mainItemMgr::ResetGamePad() {
    NOT_BUILT();
}

void mainItemMgr::UpdateRoleSelected() {
    NOT_BUILT();
}

MainRoleSelect* mainItemMgr::GetSelectRoleInfo() const {
    NOT_BUILT();
    return {};
}

int mainItemMgr::selectedTargetLevel() const {
    NOT_BUILT();
    return {};
}

void mainItemMgr::UpdateAttackPlayer(int) {
    NOT_BUILT();
}

void mainItemMgr::SetBtnHintState(int, bool) {
    NOT_BUILT();
}

void mainItemMgr::SetTopBtnHintState(int, bool) {
    NOT_BUILT();
}

void mainItemMgr::SetTopBtnVisible(int, bool) {
    NOT_BUILT();
}

void mainItemMgr::SetFuncBtnState(int, int, int) {
    NOT_BUILT();
}

void mainItemMgr::SetFuncMenuType(int) {
    NOT_BUILT();
}

void mainItemMgr::ShowUnlockHint(int, int) {
    NOT_BUILT();
}

bool mainItemMgr::getMainToolBarVisible() const {
    NOT_BUILT();
    return {};
}

void mainItemMgr::SetMenuVisible(bool) {
    NOT_BUILT();
}

void mainItemMgr::ChangeMenuVisible() {
    NOT_BUILT();
}

void mainItemMgr::mgrButtonCallBack() {
    NOT_BUILT();
}

void mainItemMgr::ShowAutoActionHint(int) {
    NOT_BUILT();
}

void mainItemMgr::GuajiButtonCallBack() {
    NOT_BUILT();
}

void mainItemMgr::BubblePointBeginCallBack() {
    NOT_BUILT();
}

void mainItemMgr::BubblePointEndCallBack() {
    NOT_BUILT();
}

void mainItemMgr::BubblePointBegin() {
    NOT_BUILT();
}

void mainItemMgr::BubblePointExit() {
    NOT_BUILT();
}

void mainItemMgr::ExitUpdateBubblePoint() {
    NOT_BUILT();
}

void mainItemMgr::SetExitSign() {
    NOT_BUILT();
}

bool mainItemMgr::GetBubblePointState() const {
    NOT_BUILT();
    return {};
}

void mainItemMgr::setBubbleSeconds(int) {
    NOT_BUILT();
}
