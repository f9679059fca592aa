/*
 * Draws the account's roles into a fixed set of slots and keeps the name of the selected one in
 * chosenRole_. UpdatePanelView fills the slots from LoginMgr and then selects one, and taps go
 * through the same SelectCallBack. Entering and deleting both act on chosenRole_ rather than on a
 * slot number.
 */
#include "login/screens/role_choice_panel.h"

#include <fmt/format.h>

#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "login/flow/login_mgr.h"
#include "login/screens/role_widgets.h"
#include "login/update/update_res_mgr.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace engine;

namespace {

constexpr int kDeleteRoleText = 32;

void CreateCallBack() {
    LoginMgr::Inst()->SetShowType(LoginView::RoleCreation);
}

}  // namespace

bool RoleChoicePanel::init() {
    for (int index = 0; index < std::ssize(slots_); ++index) initSlot(index);
    login::onRoleButton(*layout().get("btn_enter"), [this] { EnterButtonCallBack(); });
    login::onRoleButton(*layout().get("btn_delete"), [this] { RemoveCallBack(); });
    return true;
}

void RoleChoicePanel::initSlot(int index) {
    Slot& slot = slots_[index];
    slot.place = layout().get(numbered("role_show_", index));
    slot.createButton = layout().get(numbered("create_role_show_btn_", index));
    slot.halo = &login::addHalo(*slot.place->get<Node>("effectNode"));
    login::onRoleButton(*slot.place->get("touchLayer"), [this, index] { SelectCallBack(index); });
    login::onRoleButton(*slot.createButton, CreateCallBack);
}

void RoleChoicePanel::UpdatePanelView() {
    const auto& roles = LoginMgr::Inst()->roles();
    int selected = kNoSlot;
    for (int index = 0; index < std::ssize(slots_); ++index) {
        // Slots beyond the number of roles get null and turn into create buttons.
        const login::RoleInfo* role = index < std::ssize(roles) ? &roles[index] : nullptr;
        fill(slots_[index], role);
        // With two roles, neither marked as last used, selected stays kNoSlot. If both were
        // marked, the later slot would win.
        if (role && (role->lastUsed || roles.size() == 1)) selected = index;
    }
    setUsable(*layout().get("btn_enter"), !roles.empty());
    layout().get("btn_delete")->setVisible(!roles.empty());
    // Must follow the filling, because it takes the role name from the slot and greys the new
    // figures.
    SelectCallBack(selected);
}

void RoleChoicePanel::fill(Slot& slot, const login::RoleInfo* role) {
    // Without this, each redraw would leave the previous figure standing under the new one.
    if (slot.figure) slot.figure->removeFromParent();
    slot.figure = role ? &login::addFigure(*slot.place, role->job, role->sex) : nullptr;
    slot.roleName = role ? role->name : "";
    slot.place->get<Text>("name")->setText(role ? fmt::format("LV.{} {}", role->level, role->name) : "");
    slot.place->get("touchLayer")->setVisible(role != nullptr);
    slot.createButton->setVisible(role == nullptr);
}

void RoleChoicePanel::SelectCallBack(int index) {
    chosenRole_ = index == kNoSlot ? "" : slots_[index].roleName;
    for (int other = 0; other < std::ssize(slots_); ++other) {
        Slot& slot = slots_[other];
        const bool selected = other == index;
        // With no selection, no figure is greyed. Otherwise all but the chosen one are.
        if (slot.figure) slot.figure->setGrey(index != kNoSlot && !selected);
        slot.halo->setVisible(selected);
        if (selected) {
            slot.halo->Play();
        } else {
            slot.halo->Stop();
        }
    }
}

void RoleChoicePanel::EnterButtonCallBack() const {
    // Only now, because a creation that failed meanwhile has left its own name there.
    LoginMgr::Inst()->chooseRole(chosenRole_);
    // With nothing selected, the button starts no update.
    if (!chosenRole_.empty()) UpdateResMgr::inst()->startUpdate();
}

void RoleChoicePanel::RemoveCallBack() {
    if (chosenRole_.empty()) return;
    askToConfirm(fmt::format("{} [{}] ?", tr(kDeleteRoleText), chosenRole_), guarded([this] {
                     LoginMgr::Inst()->RemoveRole(chosenRole_);
                     // Clears chosenRole_, so it has to come after RemoveRole has been given the
                     // name.
                     SelectCallBack(kNoSlot);
                 }));
}
