/*
 * Shows the nearby entries that TeamMgr holds as rows, and turns taps into team requests or a
 * player menu. Becoming visible runs UpdatePanelView, which rebuilds all rows and then lets
 * changeBtnState arrange the buttons for the player's role. A tap on a row moves the highlight and
 * opens a menu chosen by that same role. The names in rows_ tie a tapped row to its highlight
 * node, so rows_ must be rebuilt together with the list.
 */
#include "social/team/team_near_layer.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "social/menu/func_btn_mgr.h"
#include "social/team/team_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstButtonString = 909;
constexpr int kFirstTitleString = 980;
constexpr int kTitleCount = 6;
constexpr int kNoTeamString = 937;
constexpr Color kCountColor{255, 150, 0};
constexpr float kFontSize = 24;

std::string teamImage(std::string_view name) {
    return uiImage("layers_ui/team_layer/" + std::string(name));
}

// The choice depends on the viewing player's own role, not on the team of the tapped entry.
FuncBtnMgr::MenuType menuFor(TeamRole role) {
    switch (role) {
        case TeamRole::None:
            return FuncBtnMgr::kNearbyWithoutTeamMenu;
        case TeamRole::Leader:
            return FuncBtnMgr::kNearbyForLeaderMenu;
        case TeamRole::Member:
            return FuncBtnMgr::kPlayerMenu;
    }
    // Reached only by a role without a case above; without it the function could end with no
    // value.
    return FuncBtnMgr::kTeamLeaderMenu;
}

}  // namespace

bool TeamNearLayer::init() {
    const Frame frame{.layout = "team_near_layer",
                      .buttons = kButtonCount,
                      .firstButtonString = kFirstButtonString,
                      .titles = kTitleCount,
                      .titleStrings = kTitleCount,
                      .firstTitleString = kFirstTitleString};
    Widget* root = buildFrame(
        frame, [this](int tag) { BtnCallBack(tag); }, [] { TeamMgr::Inst()->CloseTeamNearLayer(); });
    if (!root) return false;
    // Read once, before changeBtnState moves anything: a member's view shifts kRefresh to the
    // middle, so a later reading would lose its place. With 100 and 500 the middle is 300.
    firstX_ = button(kQuickApply).position().x;
    lastX_ = button(kRefresh).position().x;
    middleX_ = (firstX_ + lastX_) / 2;
    background().get("close_btn")->onTap([] { TeamMgr::Inst()->CloseTeamNearLayer(); });
    return true;
}

// Hiding leaves the rows alone; showing redraws them, so changes that came while hidden appear
// then.
void TeamNearLayer::setVisible(bool visible) {
    TeamListPanel::setVisible(visible);
    if (visible) UpdatePanelView();
}

void TeamNearLayer::BtnCallBack(int tag) {
    TeamMgr* team = TeamMgr::Inst();
    if (tag == kRefresh) team->Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST();
    if (tag == kQuickApply) team->Send_MSG_CS_TEAM_FAST_APPLY_REQUEST();
    if (tag == kQuickInvite) team->Send_MSG_CS_TEAM_FAST_INVITE_REQUEST();
}

void TeamNearLayer::UpdatePanelView() {
    // The three go together: rows_ points to nodes inside the list, and a name left selected would
    // refer to a row of the old list.
    selected_.clear();
    list().clearItems();
    rows_.clear();
    const std::string& ownName = PlayerPropertyMgr::Inst()->playerName();
    for (const TeamNearInfo& entry : TeamMgr::Inst()->nearby()) {
        if (entry.name == ownName) continue;
        // Counted from the rows already added, not from the entries, so skipping the player's own
        // entry does not break the alternating backgrounds. If the second of three entries is
        // skipped, the others get 0 and 1.
        const int index = static_cast<int>(list().itemCount());
        auto* row = list().pushItem(make<Image>(teamImage(numbered("team_n_item_bg_", index % 2))));
        row->setTag(index);
        row->setTouchable(true);
        // The name is copied into the callback because entry refers into TeamMgr's list, which may
        // change before the tap.
        row->onTap([this, name = entry.name](Widget& sender) { ItemChooseCallBack(name, sender.touch()); });

        auto* selection = row->add<Image>(teamImage("team_n_selelct"));
        selection->setPosition(row->size().center());
        selection->setVisible(false);
        auto* job = row->add<Image>(uiImage(numbered("public_ui/p_job_icon_", entry.job)));
        job->setPosition({job->width(), row->height() / 2});

        addLabel(*row, 0, entry.name, kBodyTextColor, kFontSize);
        addLabel(*row, 1, std::to_string(entry.number1), kBodyTextColor, kFontSize);
        addLabel(*row, 2, std::to_string(entry.number2), kCountColor, kFontSize);
        addLabel(*row, 3, entry.text1, kBodyTextColor, kFontSize);
        // A count of 3 shows as "3/5"; 0 shows the no-team string.
        const std::string members =
            entry.teamCount > 0 ? base::format("%d/5", entry.teamCount) : tr(kNoTeamString);
        addLabel(*row, 4, members, kBodyTextColor, kFontSize);
        // The first row of a name wins.
        rows_.try_emplace(entry.name, Row{selection});
    }
    changeBtnState();
}

void TeamNearLayer::changeBtnState() {
    // One optional says both things: a value shows the button at that x and keeps its y, and none
    // hides it.
    const auto show = [this](ButtonTag tag, std::optional<float> x) {
        button(tag).setVisible(x.has_value());
        if (x) button(tag).setPosition({*x, button(tag).position().y});
    };
    switch (TeamMgr::Inst()->role()) {
        case TeamRole::None:
            show(kRefresh, lastX_);
            show(kQuickApply, firstX_);
            show(kQuickInvite, std::nullopt);
            break;
        case TeamRole::Leader:
            show(kRefresh, lastX_);
            show(kQuickApply, std::nullopt);
            show(kQuickInvite, firstX_);
            break;
        case TeamRole::Member:
            // The only button left for a member, so it takes the middle.
            show(kRefresh, middleX_);
            show(kQuickApply, std::nullopt);
            show(kQuickInvite, std::nullopt);
            break;
    }
}

void TeamNearLayer::ItemChooseCallBack(const std::string& name, const Touch& touch) {
    // Must run before selected_ changes, as the old name is the only way back to the old
    // highlight. After a rebuild there is normally no match, and nothing is hidden.
    if (const auto old = rows_.find(selected_); old != rows_.end()) old->second.selection->setVisible(false);
    const auto row = rows_.find(name);
    if (row == rows_.end()) return;
    row->second.selection->setVisible(true);
    selected_ = name;
    FuncBtnMgr::Inst()->SetFuncLayerType(-1, name, menuFor(TeamMgr::Inst()->role()), touch.start);
}
