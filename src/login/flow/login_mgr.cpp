/*
 * Decides which login view shows and passes the player's role choices on to gameLoginIn, whose
 * answers come back through the handle methods. The scene is held weakly, so code that touches it
 * tests it first, and answers that arrive after ChangeScene still update the data without a
 * screen. chosenRole_ links the steps: it is set before a role is created or entered, and read
 * again when the world opens. Announcements are a separate queue with a read position.
 */
#include "login/flow/login_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/state/game_enviroment.h"
#include "common/state/game_state_mgr.h"
#include "common/tables/name_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/http_client.h"
#include "engine/io/settings.h"
#include "engine/render/texture.h"
#include "hud/main/main_item_mgr.h"
#include "login/flow/game_login_in.h"
#include "login/screens/login_scene.h"
#include "login/session/prompts.h"
#include "login/update/web_documents.h"
#include "world/skills/skill_layer_mgr.h"
#include "world/skills/xml_mgr.h"

namespace {

constexpr int kRoleDeletedText = 29;
constexpr int kRoleNotDeletedText = 30;
constexpr int kCreateErrorTexts = 700;
constexpr int kUnfitName = 2;

constexpr const char* kLastRoleKey = "role_name";
constexpr float kReleaseDelay = 0.5f;

// What the last role left behind must not show up for another.
void forgetOtherRole(const std::string& role) {
    // On the first run the stored name is "no_name", so a role of another name counts as a change.
    // The same role entering again keeps its skill data and chat filters.
    if (engine::settings::getString(kLastRoleKey, "no_name") == role) return;
    engine::settings::setString(kLastRoleKey, role);
    SkillLayerMgr::Inst()->ClearSkillData();
    mainItemMgr::Inst()->UpdateSkillShortcut();
    resetChatFilters();
}

}  // namespace

void resetChatFilters() {
    for (const char* key : {"System_Show", "World_Show", "Current_Show", "Guild_Show", "Team_Show"}) {
        engine::settings::setBool(key, true);
    }
}

LoginMgr* LoginMgr::Inst() {
    return base::singleton<LoginMgr>();
}

engine::Ref<engine::Scene> LoginMgr::createLoginScene() {
    auto scene = engine::make<LoginScene>();
    // Only a weak handle is kept; the returned reference is what the caller must hold to keep the
    // scene alive.
    scene_ = scene;
    return scene;
}

void LoginMgr::SetShowType(LoginView view) {
    // Without a scene showType_ keeps its old value too, so it does not run ahead of what was
    // shown.
    if (!scene_) return;
    showType_ = view;
    scene_->SetShowType(view);
}

void LoginMgr::UpdateLoginInfoPanel() {
    if (scene_) scene_->UpdateLoginInfoPanel();
}

void LoginMgr::ReturnLogic() {
    switch (showType_) {
        case LoginView::RoleChoice:
            return SetShowType(LoginView::Server);
        case LoginView::RoleCreation:
            // With no roles there is nothing to choose from, so the way back skips the choice and
            // ends at the server view.
            return SetShowType(roles_.empty() ? LoginView::Server : LoginView::RoleChoice);
        default:
            return SetShowType(LoginView::None);
    }
}

void LoginMgr::leaveRoleScreen() {
    // giveUp calls this from any point of the road; the account and server views stay as they are.
    if (showType_ == LoginView::RoleChoice || showType_ == LoginView::RoleCreation) {
        SetShowType(LoginView::Server);
    }
}

void LoginMgr::CreateRole(const RoleInfo& role) {
    if (role.name.empty()) return;
    // Checked here because the name becomes a raw field of the request. A refusal closes the
    // loading display and uses the same message path as a refusal by the server.
    if (!login::fitsRoleName(role.name) || NameMgr::Inst()->IsHaveSensitive(role.name)) {
        LoadingMgr::Inst()->DidLoading();
        return ShowCreateError(kUnfitName);
    }
    // Must be set before the request, since gameLoginIn reads it when the creation succeeds.
    chosenRole_ = role.name;
    gameLoginIn::Inst()->CreateRole(role);
}

void LoginMgr::RemoveRole(const std::string& name) {
    if (name.empty()) return;
    // The answer is passed on as a mere yes or no, so the name has to be remembered for
    // RemoveRoleResponse.
    roleBeingDeleted_ = name;
    gameLoginIn::Inst()->RemoveRole(name);
}

void LoginMgr::EnterGame() {
    if (chosenRole_.empty()) return;
    gameLoginIn::Inst()->EnterGame(chosenRole_);
    // The skill manager reads this role's shortcuts when it is created.
    XmlMgr::inst()->setCharacterName(chosenRole_);
    SkillLayerMgr::Inst();
}

void LoginMgr::ChangeScene() {
    // Compares with the last role entered and has to see chosenRole_ before the world state
    // starts.
    forgetOtherRole(chosenRole_);
    MessageMgr::Inst()->ClearMessageShow();
    if (scene_) scene_->removeAllChildren();
    // From here on the scene tests fail, and late login answers no longer reach the screen.
    scene_.reset();
    // Unused textures are dropped half a second after the scene has given up its children, not at
    // once.
    scheduleOnce("delayReleaseLoginRes", kReleaseDelay, engine::textures::forgetUnused);
    gameStateMgr::Inst()->SetGameState(gameState::kWorld);
}

void LoginMgr::handle_MSG_SC_RESPOINSE_SERVICE_LIST() {
    if (scene_) scene_->StoreAccountInfo();
}

void LoginMgr::handle_MSG_SC_RESPOINSE_ROLE_INFO(std::vector<RoleInfo> roles) {
    // Stored first, because UpdateSelectLayer is given no roles and the choice of view below tests
    // the new list.
    roles_ = std::move(roles);
    if (scene_) scene_->UpdateSelectLayer();
    SetShowType(roles_.empty() ? LoginView::RoleCreation : LoginView::RoleChoice);
    LoadingMgr::Inst()->DidLoading();
}

void LoginMgr::handle_MSG_SC_NETWORK_FORBID_LOGIN() {
    showLoginRefusal([this] { ReturnLogic(); });
}

void LoginMgr::RemoveRoleResponse(bool removed) {
    ShowHintInfo(tr(removed ? kRoleDeletedText : kRoleNotDeletedText));
    if (!removed) return;
    // Removal goes by name; after a failed deletion the list is left untouched.
    std::erase_if(roles_, [this](const RoleInfo& role) { return role.name == roleBeingDeleted_; });
    if (scene_) scene_->UpdateSelectLayer();
}

void LoginMgr::ShowCreateError(int reason) {
    MessageMgr::Inst()->ShowSystemMsg(tr(shiftedId(kCreateErrorTexts, reason)));
}

void LoginMgr::ShowHintInfo(std::string_view text) {
    showHint(text);
}

void LoginMgr::requestAnnouncements(bool open) {
    engine::http::get(gameEnviroment::Inst()->GetBulletinPHPUrl(), *this,
                      [this, open](const engine::http::Response& response) {
                          // A failed request is dropped silently, and the announcements gathered
                          // so far remain.
                          if (response.succeeded) onAnnounceRequestCompleted(response.body, open);
                      });
}

void LoginMgr::onAnnounceRequestCompleted(const std::string& json, bool open) {
    auto texts = login::parseAnnouncements(json);
    if (!texts) return;
    // An answer that comes late must not cover the world.
    if (scene_ && open) MessageMgr::Inst()->ShowSysAnnounce();
    for (auto& text : *texts) PushOneAnnounce(std::move(text));
}

void LoginMgr::PushOneAnnounce(std::string text) {
    announcements_.push_back(std::move(text));
}

std::string LoginMgr::GetAnnounce() {
    // With two texts, two calls return them in order and a third returns an empty string without
    // moving the position. A text pushed later is therefore the next one returned, and
    // ResetAnnounce starts again from the first.
    return announcementsShown_ < announcements_.size() ? announcements_[announcementsShown_++] : "";
}
