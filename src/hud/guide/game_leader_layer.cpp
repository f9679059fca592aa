/*
 * Shows the guide book as one list that is refilled for each tab. SelectClassify clears the list,
 * puts in the tab's rows and then has UpdateCurAllChildItem fill in their titles, stars and
 * buttons. Rows are made on first use and kept by entry id, so a tab change reuses them. One
 * description panel is shared by all rows and moves to below the one that is unfolded.
 */
#include "hud/guide/game_leader_layer.h"

#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/line_layout.h"
#include "hud/guide/game_leader_data.h"
#include "hud/guide/game_leader_mgr.h"
#include "hud/guide/jump_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kLevelWord = 20900;
constexpr int kLevelTooLowText = 20901;
constexpr Color kNameColor{221, 180, 106};
constexpr Color kLockedColor{221, 21, 21};
constexpr Color kOpenColor{115, 221, 21};
// Five stars fill the bar; 3 stars give 60 percent.
constexpr float kPercentPerStar = 20;

bool hasLevelFor(const GameLeaderData::LeaderItem& entry) {
    return PlayerPropertyMgr::Inst()->GetSample()->level >= entry.level;
}

Ref<LineLayout> titleLine(const GameLeaderData::LeaderItem& entry) {
    const bool reached = hasLevelFor(entry);
    // The opening time shows only once the level is reached and the entry is not always open.
    // Otherwise the level stands there, green if reached and red if not.
    const std::string status = reached && !entry.isAlwaysOpen()
                                   ? entry.openTime
                                   : base::format("[%d%s]", entry.level, tr(kLevelWord));
    auto line = make<LineLayout>();
    line->addNode(make<Text>(entry.name, 28, kNameColor));
    line->addNode(make<Text>(status, 20, reached ? kOpenColor : kLockedColor), 10);
    line->updateLayout();
    line->place({0, 0}, kLeft);
    return line;
}

void goCallback(int entryId) {
    const auto& entry = GameLeaderData::inst()->entry(entryId);
    // Checked at the tap, so a level gained since the row was drawn already counts.
    if (!hasLevelFor(entry)) return MessageMgr::Inst()->ShowSystemMsg(tr(kLevelTooLowText));
    JumpMgr::inst()->JumpLayerById(entry.jumpId);
}

void showUnfolded(Widget& row, bool unfolded) {
    row.get("back_0")->setVisible(!unfolded);
    row.get("back_1")->setVisible(unfolded);
}

}  // namespace

bool GameLeaderLayer::init() {
    Widget* root = addLayout(*this, "game_leader");
    if (!root) return false;
    root->get("btn_close")->onTap([] { GameLeaderMgr::Inst()->CloseGameLeaderLayer(); });
    list_ = root->get<ListView>("show_list");
    for (int tab = 0; tab < kTabCount; ++tab) {
        Widget* button = root->get(numbered("item_", tab));
        button->onTap([this, tab] { SelectClassify(tab); });
        tabMarks_[tab] = button->get("selected");
        tabMarks_[tab]->setVisible(false);
    }

    headerTemplate_ = root->get("head_line");
    headerTemplate_->setVisible(false);
    rowTemplate_ = root->get("little_title");
    rowTemplate_->setVisible(false);
    // The panel is referenced before it is detached, since from here on it is in the tree only
    // while a row is unfolded.
    infoPanel_ = root->get("info_panel")->ref<Widget>();
    infoPanel_->detach();
    infoPanel_->get("btn_course")->setVisible(false);

    // Comes last, as it uses the marks, the templates and the panel found above.
    SelectClassify(firstTab_);
    return true;
}

void GameLeaderLayer::SelectClassify(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    // Folds first, so that the kept row comes back folded and the shared panel is out of the list
    // before it is cleared.
    ClickOffChildItem();
    list_->clearItems();
    // tab_ still names the old tab here, so its mark goes out before the new one lights up.
    tabMarks_[tab_]->setVisible(false);
    tab_ = tab;
    tabMarks_[tab_]->setVisible(true);

    for (const auto& category : GameLeaderData::inst()->categoriesOf(tab_)) {
        if (tab_ == GameLeaderData::kAllTab) {
            Widget* header = list_->pushItem(headerTemplate_->clone());
            header->setVisible(true);
            header->get<Text>("name")->setText(category.name);
        }
        for (const auto& listing : category.entries) {
            // An entry has one row, however often it is listed.
            Widget& row = getLittleItemById(listing.entryId);
            // A row that has a parent was already pushed for an earlier listing.
            if (!row.parent()) list_->pushItem(row.ref());
        }
    }
    list_->scrollToTop();
    UpdateCurAllChildItem();
}

void GameLeaderLayer::UpdateCurAllChildItem() {
    for (const auto& category : GameLeaderData::inst()->categoriesOf(tab_)) {
        // The first tab passes 0 stars, which hides the rating.
        for (const auto& listing : category.entries)
            UpdateOneChildItem(listing.entryId, tab_ == GameLeaderData::kAllTab ? 0 : listing.stars);
    }
}

Widget& GameLeaderLayer::getLittleItemById(int entryId) {
    // The lookup inserts an empty reference for a new id, and the clone is stored through it.
    auto& row = rows_[entryId];
    if (row) return *row;
    row = rowTemplate_->clone();
    row->setName(numbered("entry_", entryId));
    row->setVisible(true);
    row->get("back_0")->onTap([this, entryId] { ClickOnChildItem(entryId); });
    row->get("back_1")->onTap([this] { ClickOffChildItem(); });
    row->get("btn_go")->onTap([entryId] { goCallback(entryId); });
    showUnfolded(*row, false);
    return *row;
}

void GameLeaderLayer::UpdateOneChildItem(int entryId, int stars) {
    const auto& entry = GameLeaderData::inst()->entry(entryId);
    Widget& row = getLittleItemById(entryId);
    Widget* namePlace = row.get("name_pos");
    // Runs again on every refresh, so the old title has to go first.
    namePlace->removeAllChildren();
    namePlace->addChild(titleLine(entry));

    auto* rating = row.get<Bar>("star_progress");
    rating->setPercent(static_cast<float>(stars) * kPercentPerStar);
    rating->setVisible(stars > 0);
    row.get("star_back")->setVisible(stars > 0);
    row.get("btn_go")->setVisible(entry.jumpId != 0);
}

void GameLeaderLayer::ClickOnChildItem(int entryId) {
    // Has to come before the index is taken: with the panel at 2 and the tapped row at 5, removing
    // the panel moves the row to 4, and the panel then goes in at 5.
    ClickOffChildItem();
    unfolded_ = &getLittleItemById(entryId);
    showUnfolded(*unfolded_, true);
    infoPanel_->get<Text>("info_txt")->setText(GameLeaderData::inst()->entry(entryId).description);
    list_->insertItem(infoPanel_, list_->indexOf(unfolded_) + 1);
}

void GameLeaderLayer::ClickOffChildItem() {
    if (!unfolded_) return;
    showUnfolded(*unfolded_, false);
    unfolded_ = nullptr;
    infoPanel_->detach();
}
