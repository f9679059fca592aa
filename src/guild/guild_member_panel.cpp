/*
 * Shows the members as rows, with the buttons for dissolving, applicants and leaving, and opens a
 * menu for a tapped member. UpdatePanelView rebuilds everything from GuildMgr, which owns the
 * data; the panel itself holds only widgets. Rows and members share the same order, so a row's
 * index finds its member. Dissolving and leaving go through a confirmation before a request is
 * sent. While the guild is dissolving, updateDisolvingLabel shows the remaining time it is given.
 */
#include "guild/guild_member_panel.h"

#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/count_down.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kButtonCaptionBase = 840;
constexpr int kDissolveString = 847;
constexpr int kCancelDissolveString = 849;
constexpr int kMasterCannotLeaveString = 844;
constexpr int kLeaveString = 846;
constexpr int kDissolvingString = 2574;
constexpr Color kOnlineColor = kBodyTextColor;
constexpr Color kOnlineFifthColor{255, 149, 45};
constexpr Color kOfflineColor{156, 150, 136};
constexpr Color kCountColor{0, 255, 0};
// A smaller number is a higher position, so officers run from kMaster up to this one.
constexpr int kLowestOfficer = 4;

// The value is at once the index in buttons_, the number in the widget's name and the offset of
// its caption: kLeaveButton is btn_3 with string 843. Renumbering one means changing the layout
// and the strings too.
enum Button { kDissolveButton = 0, kCancelButton = 1, kApplicantsButton = 2, kLeaveButton = 3 };
// Follows the order of the titles lb_0 to lb_4, which init hands to rows_.
enum Column { kName, kLevel, kFifth, kPosition, kFourth };
// Sent as they are in the dissolve request, so the numbers are part of the protocol.
enum DissolveKind { kStartDissolving = 1, kCancelDissolving = 2 };
enum Answer { kLeaveGuild = 2 };

}  // namespace

bool GuildMemberPanel::init() {
    Widget& page = layout();
    std::vector<Node*> titles;
    for (int i = 0; i < 5; ++i) titles.push_back(page.get("bg")->get(numbered("lb_", i)));
    // Has to come before the first addRow, since the rows take their template and columns from
    // here.
    rows_.bind(*page.get<ListView>("list_view"), *page.get("item"), titles);

    for (int tag = 0; tag < std::ssize(buttons_); ++tag) {
        buttons_[tag] = page.get(numbered("btn_", tag));
        buttons_[tag]->setTag(tag);
        buttons_[tag]->onTap([this, tag] { BtnCallBack(tag); });
        setCaption(*buttons_[tag], tr(kButtonCaptionBase + tag));
    }
    // Hidden until checkGuildState finds that the guild is dissolving and the player is its
    // master.
    buttons_[kCancelButton]->setVisible(false);

    Widget& applicants = *buttons_[kApplicantsButton];
    redDot_ = applicants.add<Image>(uiImage("layers_ui/guild_layer/read_circle"));
    redDot_->setPosition(applicants.size().at(1, 1));
    redDot_->setVisible(false);
    redDotCount_ = redDot_->add<Text>("", 20);
    redDotCount_->setPosition(redDot_->size().center());

    auto* online = page.get<Text>("desc_online");
    memberCount_ = online->add<Text>("", online->fontSize(), kCountColor);
    // The count hangs on the label before it and starts at its right edge, so it follows the
    // label's width.
    memberCount_->place({online->width(), online->height() / 2}, kLeft);

    timeLabel_ = page.get<Text>("time_label");
    timeLabel_->setAnchor(kLeft);
    // Stays empty and hidden until there is a remaining time to show.
    timeLabel_->setText("");
    timeLabel_->setVisible(false);
    return true;
}

void GuildMemberPanel::UpdatePanelView() {
    // Old rows go first; otherwise the new ones would be added below them and the indices would no
    // longer match the members.
    rows_.clear();
    for (const GuildMgr::GuildMember& member : GuildMgr::Inst()->members()) {
        Widget& row = rows_.addRow();
        // The callback gets only the row's tag and the starting point of the touch, and looks the
        // member up at the time of the tap, so no reference to a member is kept here.
        row.onTap([this](Widget& sender) { ListItemCallBack(sender.tag(), sender.touch().start); });
        row.get<Image>("job")->setImage(uiImage(numbered("public_ui/p_job_icon_", member.job)));
        const bool online = member.online != 0;
        const Color color = online ? kOnlineColor : kOfflineColor;
        rows_.column(row, kName, member.name, color);
        rows_.column(row, kLevel, std::to_string(member.level), color);
        // This column has a colour of its own for members online; offline rows are grey
        // throughout.
        rows_.column(row, kFifth, std::to_string(member.fifth), online ? kOnlineFifthColor : kOfflineColor);
        rows_.column(row, kPosition, positionName(member.position), color);
        rows_.column(row, kFourth, std::to_string(member.fourth), color);
    }
    const GuildMgr::GuildInfo& info = GuildMgr::Inst()->guildInfo();
    // Taken from the guild's own figures, not from the number of rows, so it reads for example
    // 12/50 even before the members have arrived.
    memberCount_->setText(base::format("%d/%d", info.memberCount, info.maxMembers));
    // The order matters: UpdateBtnVisible sets the buttons as if nothing were dissolving, and
    // checkGuildState then corrects the first two.
    UpdateBtnVisible();
    checkGuildState();
}

void GuildMemberPanel::UpdateBtnVisible() {
    const GuildMgr::GuildInfo& info = GuildMgr::Inst()->guildInfo();
    buttons_[kCancelButton]->setVisible(false);
    buttons_[kDissolveButton]->setVisible(info.position == GuildMgr::kMaster);
    // Shown from the master down to position 4. Positions below kMaster are left out as well.
    buttons_[kApplicantsButton]->setVisible(info.position >= GuildMgr::kMaster &&
                                            info.position <= kLowestOfficer);
    redDot_->setVisible(info.applicantCount >= 1);
    // With no applicants the dot is hidden, so its old number can stay.
    if (info.applicantCount >= 1) redDotCount_->setText(std::to_string(info.applicantCount));
}

// Chooses between the dissolve and the cancel button by the state of the guild. Both are for the
// master alone; other members see only the time label while the guild is dissolving.
void GuildMemberPanel::checkGuildState() {
    const GuildMgr::GuildInfo& info = GuildMgr::Inst()->guildInfo();
    const bool isMaster = info.position == GuildMgr::kMaster;
    if (info.dissolving) {
        buttons_[kDissolveButton]->setVisible(false);
        buttons_[kCancelButton]->setVisible(isMaster);
        GuildMgr::Inst()->updateDisolveState();
        timeLabel_->setVisible(true);
    } else {
        buttons_[kDissolveButton]->setVisible(isMaster);
        buttons_[kCancelButton]->setVisible(false);
        timeLabel_->setVisible(false);
    }
}

void GuildMemberPanel::updateDisolvingLabel(int seconds) {
    // Takes the remaining time in seconds; from 0 on the label is hidden.
    timeLabel_->setText(tr(kDissolvingString) + hoursMinutesAndSeconds(seconds));
    timeLabel_->setVisible(seconds >= 1);
    const Widget& cancel = *buttons_[kCancelButton];
    Widget& dissolve = *buttons_[kDissolveButton];
    if (GuildMgr::Inst()->guildInfo().position == GuildMgr::kMaster) {
        // The button and the label need not share a parent, so the point goes through screen
        // coordinates into the space of the label's parent. The label then starts 5 units to the
        // right of the middle of the button's right edge.
        const Vec2 rightEdge =
            timeLabel_->parent()->toLocal(cancel.toScreen({cancel.width(), cancel.height() / 2}));
        timeLabel_->setPosition({rightEdge.x + 5, rightEdge.y});
        dissolve.setVisible(seconds >= 1);
    } else {
        // Other members do not see these buttons, so the label takes the place of the dissolve
        // button, starting at its left edge.
        const Vec2 leftEdge = timeLabel_->parent()->toLocal(dissolve.toScreen({0, dissolve.height() / 2}));
        timeLabel_->setPosition(leftEdge);
    }
}

// The tag is the index given in init. Only the applicants button acts at once; dissolving,
// cancelling and leaving ask first.
void GuildMemberPanel::BtnCallBack(int tag) {
    switch (tag) {
        case kDissolveButton:
            askToConfirm(tr(kDissolveString), guarded([this] { disolveHintCallBack(); }));
            break;
        case kCancelButton:
            // The same callback as for dissolving; only the question differs.
            askToConfirm(tr(kCancelDissolveString), guarded([this] { disolveHintCallBack(); }));
            break;
        case kApplicantsButton:
            GuildMgr::Inst()->CreateGuildApplyLayer();
            break;
        case kLeaveButton:
            // A master gets a plain message and no request is sent.
            if (GuildMgr::Inst()->guildInfo().position == GuildMgr::kMaster) {
                // A box left over from an earlier question must not answer this one.
                HintMgr::Inst()->ClenanEventListener();
                HintMgr::Inst()->ShowHint(HintKind::Box, tr(kMasterCannotLeaveString));
            } else {
                askToConfirm(tr(kLeaveString), guarded([this] { leaveHintCallBack(); }));
            }
            break;
        default:
            break;
    }
}

// Decides between starting and cancelling when the player confirms, by the state at that moment
// and not by the button pressed. If the state changed while the question was open, the request
// follows the new state.
void GuildMemberPanel::disolveHintCallBack() {
    GuildMgr* guild = GuildMgr::Inst();
    guild->Send_MSG_CS_GUILD_DISSOLVE_REQUEST(guild->guildInfo().dissolving ? kCancelDissolving
                                                                            : kStartDissolving);
}

// Leaving uses the add-member request with the player's own name and answer 2. The window closes
// right away, without waiting for a reply.
void GuildMemberPanel::leaveHintCallBack() {
    GuildMgr::Inst()->Send_MSG_CS_GUILD_ADD_MEMBER_REQUEST(PlayerPropertyMgr::Inst()->playerName(),
                                                           kLeaveGuild);
    GuildMgr::Inst()->CloseGuildInfoLayer();
}

void GuildMemberPanel::ListItemCallBack(int index, Vec2 touchPoint) {
    const auto& members = GuildMgr::Inst()->members();
    // The members can change after the rows were drawn, so the index has to fit both.
    if (index < 0 || index >= rows_.count() || index >= std::ssize(members)) return;
    rows_.select(index);
    const GuildMgr::GuildMember& member = members[index];
    // The player's own row is marked as selected but opens no menu.
    if (member.name == PlayerPropertyMgr::Inst()->playerName()) return;
    const int own = GuildMgr::Inst()->guildInfo().position;
    // Only the two highest positions have subordinates, and only those strictly below them. A
    // player at kMaster + 1 gets the subordinate menu for a member at kMaster + 2, but the plain
    // one for the master or an equal.
    const bool isOver = (own == GuildMgr::kMaster || own == GuildMgr::kMaster + 1) && own < member.position;
    FuncBtnMgr::Inst()->SetFuncLayerType(
        member.position, member.name,
        isOver ? FuncBtnMgr::kGuildSubordinateMenu : FuncBtnMgr::kGuildMemberMenu, touchPoint);
}
