/*
 * Shows the waiting guild or team requests as ticked rows and answers the ticked ones together.
 * The kind given at construction, and for teams the player's current role, decide the titles, the
 * source list and the message that an agreement sends. The rows are a copy of what GuildMgr or
 * TeamMgr holds: an answer changes the manager first, then UpdataList rebuilds the rows from it.
 * MessageCenterMgr owns the window and closes it, on the close button or once a recount finds the
 * kind empty.
 */
#include "social/notices/message_center_layer.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "social/team/team_mgr.h"

using namespace engine;

namespace {

// Each tag is also the number in its button's widget name, so kAgree is the button "btn_2".
enum Tag { kClose = 0, kRefuse = 1, kAgree = 2 };
constexpr int kButtonCount = 3;
constexpr int kRefuseText = 4701, kAgreeText = 4702, kSelectAllText = 4703;
// Title i of kind k is 4705 + 5k + i.
constexpr int kFirstTitle = 4705, kApplicantsTitle = 4709;
// What the window lists: guild invitations, team invitations, applications to the player's team.
constexpr int kGuildInvitationsTitle = 4720, kTeamInvitationsTitle = 4721, kTeamApplicationsTitle = 4722;
constexpr float kCaptionSize = 25;
constexpr int kJobCount = 3;

}  // namespace

bool MessageCenterLayer::init() {
    Widget* root = addLayout(*this, "notice_center_layer");
    if (!root) return false;
    Widget* panel = root->get("notice_center_panel");
    for (int tag = 0; tag < kButtonCount; ++tag) {
        Widget* button = panel->get(numbered("btn_", tag));
        button->setTag(tag);
        button->onTap([this, tag] { ButtonCallBack(tag); });
    }
    setCaption(*panel->get(numbered("btn_", kRefuse)), tr(kRefuseText), kCaptionSize);
    setCaption(*panel->get(numbered("btn_", kAgree)), tr(kAgreeText), kCaptionSize);
    windowTitle_ = panel->get<Text>("window_title");
    Widget* titles = panel->get("title_panel");
    for (int index = 0; index < kTitleCount; ++index) {
        titles_[index] = titles->get<Text>(numbered("desc_", index));
        titles_[index]->setText("");
    }
    auto* list = panel->get<ListView>("list_view");
    rows_.bind(*list, *list->get("notice_row"), "check", *panel->get<CheckBox>("check_box"),
               TickedList::Reticks::No);
    panel->get<Text>("check_box_desc")->setText(tr(kSelectAllText));
    // Both calls need the widgets bound above: the first writes titles_ and windowTitle_, the
    // second fills rows_.
    switchTextDisplay();
    UpdataList();
    return true;
}

void MessageCenterLayer::switchTextDisplay() {
    // For kTeam (2) the columns take strings 4715 to 4719. A leader sees applicants instead of
    // inviters, so column 0 is then overwritten with 4709.
    for (int index = 0; index < kTitleCount; ++index)
        titles_[index]->setText(tr(kFirstTitle + 5 * kind_ + index));
    const bool leads = TeamMgr::Inst()->role() == TeamRole::Leader;
    if (kind_ == MessageCenterMgr::kTeam && leads) titles_[0]->setText(tr(kApplicantsTitle));
    windowTitle_->setText(tr(kind_ != MessageCenterMgr::kTeam ? kGuildInvitationsTitle
                             : leads                          ? kTeamApplicationsTitle
                                                              : kTeamInvitationsTitle));
}

void MessageCenterLayer::UpdataList() {
    rows_.clear();
    if (kind_ == MessageCenterMgr::kTeam) {
        const TeamMgr& team = *TeamMgr::Inst();
        // A player in a team who doesn't lead it has nothing to answer, so the list is empty. The
        // vector is static because `entries` is a reference that must have something to refer to.
        static const std::vector<TeamMgr::ApplyMemmber> kNone;
        const auto& entries = team.role() == TeamRole::None     ? team.invitations()
                              : team.role() == TeamRole::Leader ? team.applications()
                                                                : kNone;
        for (const auto& entry : entries)
            addRow(entry.name, entry.job,
                   {entry.name, std::to_string(entry.number1), entry.text1, std::to_string(entry.number2)});
    } else if (kind_ == MessageCenterMgr::kGuild) {
        // A guild has no job, so -1 hides the icon. The last column joins two numbers, such as
        // "12/50".
        for (const GuildInviteInfo& invite : GuildMgr::Inst()->guildInvites())
            addRow(invite.guildName, -1,
                   {invite.guildName, std::to_string(invite.number1), invite.text2,
                    base::format("%d/%d", invite.number2, invite.number3)});
    }
    // A fresh list starts fully ticked, so agreeing at once answers every row.
    rows_.tickAll(true);
}

void MessageCenterLayer::addRow(const std::string& name, int job, const std::array<std::string, 4>& columns) {
    Widget& row = rows_.addRow();
    row.setName(name);
    row.setTag(rows_.count() - 1);
    auto* icon = row.get<Image>("job_icon");
    icon->setVisible(job >= 0);
    // The remainder keeps the icon number within 0 to 2: job 4 shows icon 1. A negative job never
    // gets this far.
    if (job >= 0)
        icon->setImage(uiImage(numbered("public_ui/p_job_icon_", (job % kJobCount + kJobCount) % kJobCount)));
    for (int index = 0; index < std::ssize(columns); ++index)
        row.get<Text>(numbered("label_", index))->setText(columns[index]);
}

void MessageCenterLayer::ButtonCallBack(int tag) {
    if (tag == kClose) return CloseOperation();
    if (tag == kRefuse) return RefuseOperation();
    if (tag == kAgree) return AgreeOperation();
}

void MessageCenterLayer::answerTicked(bool agree) {
    std::vector<std::string> names;
    // Column 0 holds the name for both kinds, so its label identifies the request. The names are
    // copied out first, so the answers below don't depend on the rows.
    for (const int index : rows_.ticked()) names.push_back(rows_.row(index)->get<Text>("label_0")->text());
    for (const std::string& name : names) {
        if (kind_ == MessageCenterMgr::kGuild) {
            if (agree) GuildMgr::Inst()->Send_MSG_CS_GUILD_INVITE_ENTER_GUILD_AGREE(name);
            GuildMgr::Inst()->RemoveGuildInviteName(name);
            continue;
        }
        TeamMgr& team = *TeamMgr::Inst();
        // The role is read again for each name. Without a team, agreeing accepts the invitation;
        // as leader, it confirms the application. A plain member sends nothing, and the name is
        // dropped from both lists.
        const TeamRole role = team.role();
        if (role != TeamRole::Leader) {
            if (agree && role == TeamRole::None) team.Send_MSG_CS_TEAM_INVITE_AGREE(name);
            team.removeInviteName(name);
        }
        if (role != TeamRole::None) {
            if (agree && role == TeamRole::Leader) team.Send_MSG_CS_TEAM_APPLY_CONFIRM(name);
            team.RmvName(name);
        }
    }
    UpdataList();
    // UpdataList has just ticked everything that is left. Unticking it keeps a second press from
    // answering requests the player had passed over.
    rows_.tickAll(false);
    // Comes last because a count of 0 makes the manager close this very window.
    MessageCenterMgr::Inst()->UpdateMessageCount();
}

void MessageCenterLayer::AgreeOperation() {
    answerTicked(true);
}

void MessageCenterLayer::RefuseOperation() {
    answerTicked(false);
}

void MessageCenterLayer::CloseOperation() {
    MessageCenterMgr::Inst()->CloseMessageCenterLayer();
}
