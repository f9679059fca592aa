/*
 * Lets the player pick a server in two steps: first a group of up to twelve, then one server from
 * rows of two. Choosing a group makes selectListItem rebuild the server rows from clones of one
 * model item. Group rows carry their group number as tag and server items their index in
 * gameLoginIn's list; a tap copies that index to chosen_, and confirm passes it on. Since these
 * are positions in the list, UpdatePanelView has to run again whenever the list changes.
 */
#include "login/screens/choose_server_panel.h"

#include <fmt/format.h>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/widgets/line_layout.h"
#include "common/widgets/under_line_component.h"
#include "login/flow/game_login_in.h"
#include "login/flow/login_mgr.h"
#include "login/screens/server_look.h"

using namespace engine;
using login::ServerInfo;

namespace {

constexpr int kServersPerGroup = 12;
constexpr int kServersPerRow = 2;
constexpr float kGapPerWidth = 0.1f;

constexpr int kNumberSuffixText = 20404;
constexpr int kConfirmText = 20704;
constexpr std::pair<const char*, int> kLegend[] = {
    {"txt_full", 20705}, {"txt_normal", 20706}, {"txt_empty", 20707}};

struct FlagLabel {
    int flag;
    int text;
    Color color;
};

constexpr FlagLabel kFlagLabels[] = {
    {ServerInfo::kNew, 20405, {117, 255, 42}},
    {ServerInfo::kRecommended, 20406, {255, 247, 42}},
    {ServerInfo::kHot, 20408, {255, 42, 42}},
    {ServerInfo::kClosed, 20409, login::kClosedColor},
};

const std::vector<ServerInfo>& servers() {
    return gameLoginIn::Inst()->servers();
}

int endOfGroup(int group) {
    // Gives the index one past the group's last server. With 30 servers, group 2 ends at 30 and
    // not at 36.
    return std::min<int>(servers().size(), (group + 1) * kServersPerGroup);
}

// Players count servers from 1.
std::string serverNumber(int index) {
    return fmt::format("{:02}{}", index + 1, tr(kNumberSuffixText));
}

void showFlag(Text& label, int flag) {
    const auto* look = std::ranges::find(kFlagLabels, flag, &FlagLabel::flag);
    // A server without a flag has no entry here, so the text is emptied; clones share one model,
    // whose own text must not show.
    if (look == std::end(kFlagLabels)) return label.setText("");
    // Only a new server's flag is bracketed.
    label.setText(flag == ServerInfo::kNew ? fmt::format("({})", tr(look->text)) : tr(look->text));
    label.setColor(look->color);
}

}  // namespace

bool ChooseServerPanel::init() {
    layout().get("btn_return")->onTap([] { LoginMgr::Inst()->SetShowType(LoginView::Server); });
    Widget* sure = layout().get("btn_sure");
    sure->onTap([this] { confirm(); });
    setCaption(*sure, tr(kConfirmText));
    for (const auto& [name, text] : kLegend) layout().get<Text>(name)->setText(tr(text));

    groups_.bind(*layout().get<ListView>("list_view"), *layout().get("item"), "select");
    // Rows are listed in reverse, so the row number is not the group number; the tag is.
    groups_.onSelect([this](int row) { selectListItem(groups_.row(row)->tag()); });
    serverRows_ = layout().get<ListView>("server_list");
    // The reference is taken before the model leaves the layout, because it must outlive its
    // parent's hold to serve as the pattern for the clones.
    serverModel_ = layout().get("server_item")->ref<Widget>();
    serverModel_->removeFromParent();
    return true;
}

void ChooseServerPanel::UpdatePanelView() {
    // Rounds up: 30 servers make (30 + 11) / 12 = 3 groups, listed as 25-30, 13-24 and 1-12, each
    // number followed by its suffix.
    const int groupCount = (static_cast<int>(servers().size()) + kServersPerGroup - 1) / kServersPerGroup;
    groups_.clear();
    // The newest servers come first.
    for (int group = groupCount - 1; group >= 0; --group) {
        Widget& row = groups_.addRow();
        row.setTag(group);
        row.get<Text>("txt_server")
            ->setText(serverNumber(group * kServersPerGroup) + "-" + serverNumber(endOfGroup(group) - 1));
    }
    groups_.select(0);
    // Row 0 holds the highest group, so this shows the servers that belong to the selected row.
    // With an empty list the group is 0 and no server row is made.
    selectListItem(std::max(groupCount - 1, 0));
}

void ChooseServerPanel::selectListItem(int group) {
    // The choice belonged to the rows that are about to go, so the player has to mark a server
    // anew.
    chosen_ = kNone;
    serverRows_->clearItems();
    const int gap = static_cast<int>(serverModel_->width() * kGapPerWidth);
    const int end = endOfGroup(group);
    for (int first = group * kServersPerGroup; first < end; first += kServersPerRow) {
        auto row = make<LineLayout>();
        // The last row may hold a single server: with 25 servers, group 2 has only index 24.
        for (int index = first; index < std::min(first + kServersPerRow, end); ++index) {
            // Only the second item gets the gap, a tenth of the model's width, since it lies
            // between the two.
            row->addNode(initServerItem(index), index == first ? 0 : gap);
        }
        row->updateLayout();
        serverRows_->pushItem(row);
    }
}

Ref<Widget> ChooseServerPanel::initServerItem(int index) {
    const ServerInfo& server = servers()[index];
    auto item = serverModel_->clone();
    item->setTag(index);
    item->onTap([this](Widget& sender) { markServer(sender); });
    // Each item starts unmarked, whatever the model shows.
    item->get("select")->setVisible(false);
    login::showState(*item->get<Image>("state"), server);
    showFlag(*item->get<Text>("flag"), server.flag);

    Text* name = item->get<Text>("name");
    name->setText(serverNumber(index) + " " + server.name);
    name->setColor(login::nameColor(server));
    make<UnderLineComponent>()->attachToNode(name);
    return item;
}

void ChooseServerPanel::markServer(Widget& item) {
    // The old mark goes before the new one is set, so tapping the same item twice leaves it
    // marked.
    if (marked_) marked_->get("select")->setVisible(false);
    item.get("select")->setVisible(true);
    marked_ = &item;
    chosen_ = item.tag();
}

void ChooseServerPanel::confirm() const {
    // With nothing chosen a null pointer is passed, so the list is not indexed with kNone. A false
    // result keeps the panel open and the selection unchanged.
    if (!login::checkOpen(chosen_ == kNone ? nullptr : &servers()[chosen_])) return;
    // Must come before the view changes back, so that the server view follows the new selection.
    gameLoginIn::Inst()->SetSelectedServerID(chosen_);
    LoginMgr::Inst()->SetShowType(LoginView::Server);
}
