/*
 * Shows the pending applications held by TeamMgr as rows, with an agree and a refuse button in
 * each. The window keeps no applications of its own: a tap goes to TeamMgr, which changes its list
 * and calls UpdatePanelView to rebuild the rows from it. init must have succeeded before anything
 * is drawn, since the rows take their columns from the titles that buildFrame collects.
 */
#include "social/team/team_apply_layer.h"

#include <array>

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/string_table.h"
#include "social/team/team_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstButtonString = 970;
// The list is cleared by the shown button, which says so rather than borrowing the guild's "Accept".
constexpr int kClearAllString = 973;
// Titles 0 to 4 head the labels; 5 and 6 only lend their x to the agree and refuse buttons.
constexpr int kTitleCount = 7;
// Over the columns as the rows fill them: level, name, job, might, guild.
constexpr std::array kColumnTitleStrings{981, 980, 985, 982, 983};
constexpr int kAgreeTitle = 5;
constexpr int kRefuseTitle = 6;
constexpr int kTitleString = 904;
constexpr int kTitleColorId = 1027;
constexpr int kFirstJobString = 600;
constexpr Color kRowTextColor{0, 239, 255};
constexpr int kDimmed = 125;
enum AnswerTag { kRefuseTag = 0, kAgreeTag = 1 };

std::string teamImage(std::string_view name) {
    return uiImage("layers_ui/team_layer/" + std::string(name));
}

}  // namespace

bool TeamApplyLayer::init() {
    const Frame frame{.layout = "team_invite_layer",
                      .buttons = kButtonCount,
                      .firstButtonString = kFirstButtonString,
                      .titles = kTitleCount,
                      .titleStrings = 0,
                      .firstTitleString = 0};
    Widget* root = buildFrame(
        frame, [this](int tag) { BtnCallBack(tag); }, [] { TeamMgr::Inst()->CloseTeamApplyLayer(); });
    // Without a layout the panel has no buttons, titles or list, so nothing below may run.
    if (!root) return false;
    for (int tag = 0; tag < kButtonCount; ++tag) button(tag).setVisible(tag == kClearAll);
    // Replaces the caption that buildFrame gave this button, string 970 + 1.
    setCaption(button(kClearAll), tr(kClearAllString));
    Widget* titleBar = background().get("title_desc_bg");
    for (int index = 0; index < std::ssize(kColumnTitleStrings); ++index)
        titleBar->get<Text>(numbered("desc_", index))->setText(tr(kColumnTitleStrings[index]));
    auto* title = background().add<Text>(tr(kTitleString), 30, ColorMgr::Inst()->GetColor(kTitleColorId));
    title->setPosition({background().width() / 2, background().height() * 0.93f});
    return true;
}

void TeamApplyLayer::setVisible(bool visible) {
    TeamListPanel::setVisible(visible);
    if (visible) {
        UpdatePanelView();
    } else {
        list().clearItems();
        shown_.clear();
    }
}

void TeamApplyLayer::BtnCallBack(int tag) {
    if (tag == kClearAll) TeamMgr::Inst()->ClearApplyListData();
}

void TeamApplyLayer::UpdatePanelView() {
    list().clearItems();
    shown_.clear();
    for (const TeamMgr::ApplyMemmber& application : TeamMgr::Inst()->applications()) {
        // A name already drawn in this pass is skipped, so the first application of that name
        // wins.
        if (!shown_.insert(application.name).second) continue;
        auto* row = list().pushItem(make<Image>(teamImage("team_item2_bg")));
        // The name is already in the set, so the first row gets 1 - 1 = 0.
        row->setTag(static_cast<int>(shown_.size()) - 1);
        row->setTouchable(true);
        addLabel(*row, 0, std::to_string(application.number1), kRowTextColor);
        addLabel(*row, 1, application.name, kRowTextColor);
        addLabel(*row, 2, tr(kFirstJobString + application.job), kRowTextColor);
        addLabel(*row, 3, std::to_string(application.number2), kRowTextColor);
        addLabel(*row, 4, application.text1, kRowTextColor);
        for (const auto& [tag, title, normal, pressed] :
             {std::tuple{kAgreeTag, kAgreeTitle, "team_btn_agree_0", "team_btn_agree_1"},
              std::tuple{kRefuseTag, kRefuseTitle, "team_btn_disagree_0", "team_btn_disagree_1"}}) {
            auto* answer = row->add<engine::Button>(teamImage(normal), teamImage(pressed));
            answer->setName(numbered("answer_", tag));
            answer->setTag(tag);
            answer->setPosition({columnX(title), row->height() / 2});
            // The name is copied into the callback because the application it came from may be
            // gone from TeamMgr's list by the time of the tap.
            answer->onTap(
                [this, name = application.name, tag] { ConfirmconCallBack(name, tag == kAgreeTag); });
        }
    }
    // With no rows there is nothing to clear, so the button is dimmed and takes no taps.
    const bool any = !shown_.empty();
    button(kClearAll).setOpacity(any ? 255 : kDimmed);
    button(kClearAll).setEnabled(any);
}

// Refusing sends nothing to the server; the application just leaves the local list. RmvName comes
// last because it redraws the window and so clears the row that was tapped.
void TeamApplyLayer::ConfirmconCallBack(const std::string& name, bool agreed) {
    TeamMgr* team = TeamMgr::Inst();
    if (agreed) team->Send_MSG_CS_TEAM_APPLY_CONFIRM(name);
    team->RmvName(name);
}
