#include "guild/guild_apply_layer.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"

using namespace engine;

namespace {

constexpr int kDescriptionBase = 2110;
constexpr int kAcceptString = 971;
constexpr int kRefuseString = 972;
constexpr int kFirstPositionWithoutSelectAll = 5;

enum Button { kAccept = 0, kRefuse = 1, kHide = 2 };
enum Answer { kRefused = 0, kAccepted = 1 };

}  // namespace

bool GuildApplyLayer::init() {
    Widget* root = addCenteredLayout("guild_apply_layer");
    if (!root) return false;
    for (int i = 0; i < 5; ++i) root->get<Text>(numbered("desc_", i))->setText(tr(kDescriptionBase + i));
    for (int tag = 0; tag < 3; ++tag) {
        Widget* button = root->get(numbered("btn_", tag));
        button->setTag(tag);
        button->onTap([this, tag] { AutoBtnCallBack(tag); });
    }
    setCaption(*root->get("btn_0"), tr(kAcceptString));
    setCaption(*root->get("btn_1"), tr(kRefuseString));
    selectAll_ = root->get<CheckBox>("check_all");
    nobody_ = root->get("no_applicants");
    auto* list = root->get<ListView>("list_view");
    list->setVisible(true);
    rows_.bind(*list, *root->get("item"), "check", *selectAll_, TickedList::Reticks::No);
    onTapOutside([] { GuildMgr::Inst()->CloseGuildApplyLayer(false); });
    return true;
}

void GuildApplyLayer::setVisible(bool visible) {
    Node::setVisible(visible);
    if (!visible) return;
    // Until the list comes, what was shown before says nothing.
    if (nobody_) nobody_->setVisible(false);
    GuildMgr::Inst()->Send_MSG_CS_GUILD_JOIN_LIST_REQUEST();
}

void GuildApplyLayer::UpdatePanelView() {
    if (!isVisible()) return;
    ClearView();
    for (const GuildApplicant& applicant : GuildMgr::Inst()->applicants()) {
        const int index = rows_.count();
        Widget& row = rows_.addRow(true);
        auto* background = row.get<Image>("bg");
        background->setImage(uiImage(numbered("public_ui/p_list_item_bg_", index % 2)));
        background->setVisible(true);
        row.get("select")->setVisible(false);
        row.get<Image>("job")->setImage(uiImage(numbered("public_ui/p_job_icon_", applicant.job)));
        row.get<Text>("name")->setText(applicant.name);
        row.get<Text>("level")->setText(std::to_string(applicant.level));
        row.get<Text>("fight")->setText(std::to_string(applicant.fightPower));
        rowByName_.try_emplace(applicant.name, index);
    }
    // An empty list says so, for instance once every applicant has been answered.
    nobody_->setVisible(rows_.count() == 0);
    // Every row starts ticked, and so does the box that stands for them all.
    rows_.tickAll(true);
    setUsable(*selectAll_, GuildMgr::Inst()->guildInfo().position < kFirstPositionWithoutSelectAll);
}

void GuildApplyLayer::ClearView() {
    rows_.clear();
    rowByName_.clear();
}

void GuildApplyLayer::AutoBtnCallBack(int tag) {
    if (tag == kHide) return GuildMgr::Inst()->CloseGuildApplyLayer(false);
    const int answer = tag == kAccept ? kAccepted : kRefused;
    for (const auto& [name, index] : rowByName_)
        if (rows_.isTicked(index)) GuildMgr::Inst()->Send_MSG_CS_GUILD_ADD_MEMBER_REQUEST(name, answer);
}
