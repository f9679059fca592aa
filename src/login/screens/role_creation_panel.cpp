/*
 * Collects job, sex and name of a new role in role_ and sends them through LoginMgr. Job and sex
 * taps change role_ and then redraw the whole choice with updateShowRole, while the name goes
 * through setRoleName whether it was typed or drawn at random. Only create checks the name's
 * length before sending.
 */
#include "login/screens/role_creation_panel.h"

#include <fmt/format.h>

#include "common/kit/widget_kit.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/name_mgr.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "login/flow/login_mgr.h"
#include "login/screens/overlaid_edit_box.h"
#include "login/screens/role_widgets.h"

using namespace engine;

namespace {

constexpr int kNameTooShortText = 20400;
constexpr int kNameTooLongText = 20401;

// Counted in bytes of the string: six Latin letters reach the minimum, and so do two characters of
// three bytes each.
constexpr size_t kMinNameBytes = 6;
constexpr size_t kMaxNameBytes = 14;
// Works beside the byte limit. Ten Latin letters are ten bytes and stop here, while characters of
// three bytes stop at four, as a fifth would make 15 bytes.
constexpr int kMaxTypedCharacters = 10;

constexpr Vec2 kNudge{10, 0};
constexpr float kNudgeSeconds = 0.2f;

std::string roleImage(const std::string& name) {
    return uiImage("layers_ui/login_layer/" + name);
}

const char* look(bool chosen) {
    return chosen ? "normal" : "gray";
}

// It takes no touch meanwhile, or a second tap would leave it off its place.
void nudge(Widget& cell) {
    cell.setTouchable(false);
    // The second move undoes the first, so the cell is back in place and tappable again after 0.4
    // seconds.
    cell.run(act::sequence({act::moveBy(kNudgeSeconds, kNudge), act::moveBy(kNudgeSeconds, -kNudge),
                            act::call([&cell] { cell.setTouchable(true); })}));
}

}  // namespace

bool RoleCreationPanel::init() {
    for (int job = 0; job < login::kJobCount; ++job) {
        login::onRoleButton(*layout().get(numbered("job_cell_", job)), [this, job] { JobCallBack(job); });
    }
    for (int sex = 0; sex < login::kSexCount; ++sex) {
        login::onRoleButton(*layout().get(numbered("sex_select_btn_", sex)),
                            [this, sex] { SexCallBack(sex); });
    }
    login::onRoleButton(*layout().get("btn_random"), [this] { RandomCallBack(); });
    login::onRoleButton(*layout().get("btn_start"), [this] { create(); });
    EditBox& nameBox = login::addEditBox(
        *layout().get("name_rect"), *layout().get<Text>("label_name"), uiImage("public_ui/p_edit_bg"),
        kMaxTypedCharacters,
        {[this] { return role_.name; }, [this](const std::string& name) { setRoleName(name); }});
    // The name is measured in bytes when it is created, so the box stops where that would refuse it.
    nameBox.setMaxBytes(kMaxNameBytes);
    nameBox.setFullHint(tr(kNameTooLongText));
    // Gives the name field a first value, drawn for the sex that role_ starts with.
    RandomCallBack();
    updateShowRole();
    return true;
}

void RoleCreationPanel::JobCallBack(int job) {
    role_.job = job;
    updateShowRole();
    nudge(*layout().get(numbered("job_cell_", job)));
}

// The name is kept, even if it was drawn for the other sex. Only the random button draws a new
// one.
void RoleCreationPanel::SexCallBack(int sex) {
    role_.sex = sex;
    updateShowRole();
}

void RoleCreationPanel::RandomCallBack() {
    setRoleName(NameMgr::Inst()->GetName(role_.sex));
}

void RoleCreationPanel::setRoleName(const std::string& name) {
    role_.name = name;
    layout().get<Text>("label_name")->setText(name);
}

void RoleCreationPanel::updateShowRole() {
    // Cell pictures depend on the sex as well as the job, so all are set again on either change.
    // With job 1 and sex 0 chosen, cell 1 gets job_cell_normal_1_0 and cell 2, if there is one,
    // job_cell_gray_2_0.
    for (int job = 0; job < login::kJobCount; ++job) {
        layout()
            .get<Image>(numbered("job_cell_", job))
            ->setImage(roleImage(fmt::format("job_cell_{}_{}_{}", look(job == role_.job), job, role_.sex)));
    }
    for (int sex = 0; sex < login::kSexCount; ++sex) {
        layout()
            .get<Image>(numbered("sex_select_btn_", sex))
            ->setImage(roleImage(fmt::format("sex_select_btn_{}_{}", look(sex == role_.sex), sex)));
    }
    layout().get<Image>("info")->setImage(roleImage(numbered("info_", role_.job)));
    Node* place = layout().get<Node>("show_role");
    // The old figure goes first, or the figures would pile up with each choice.
    place->removeAllChildren();
    login::addFigure(*place, role_.job, role_.sex);
}

void RoleCreationPanel::create() const {
    if (role_.name.size() < kMinNameBytes) return MessageMgr::Inst()->ShowSystemMsg(tr(kNameTooShortText));
    // Both limits are inclusive, so 6 and 14 bytes pass. The upper one matters for random names
    // too, which reach role_ without passing through the edit box.
    if (role_.name.size() > kMaxNameBytes) return MessageMgr::Inst()->ShowSystemMsg(tr(kNameTooLongText));
    // Set only once the name has passed, so a refused name leaves no spinner behind.
    LoadingMgr::Inst()->SetLoading(LoadingType::Spinner);
    LoginMgr::Inst()->CreateRole(role_);
}
