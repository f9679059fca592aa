/*
 * Fills the tracker's mission list from the parsed missions and hands the team tab to its own list
 * object. UpdateMission rebuilds the whole list, with the battlefield entry on top in battle mode,
 * and enters the missions' links in MissionMgr's target table on the way. Taps go out to the
 * managers, and fresh values come back through the Update and Set methods. These use widgets that
 * init() has looked up, so init() must have succeeded first.
 */
#include "hud/missions/main_mission_layer.h"

#include <algorithm>

#include "activity/battlefield/battle_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "common/tables/string_table.h"
#include "hud/main/side_panel.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/mission_solver.h"
#include "social/team/team_mgr.h"

using namespace engine;

namespace {

using MissInfo = missionSolver::MissInfo;

// The mission's type and its quick id are added to this.
constexpr int kTitlePrefixText = 2299;
constexpr int kScoreText = 20610;
constexpr int kRankText = 20611;
constexpr int kBattlePromptText = 20612;

// Both lists fill this box, and its width is also that of a mission entry.
constexpr Rect kListBox{10, 8, 220, 180};
constexpr float kEntryFontSize = 18;
constexpr int kPressedOpacity = 80;

// Types 1 and 2 have a fixed colour, and type 3 takes one by its quick id. No value means that the
// caller keeps the colour of the mission before.
std::optional<Color> titleColor(const MissInfo& mission) {
    if (mission.type == 1) return Color{153, 50, 205};
    if (mission.type == 2) return kYellow;
    if (mission.type != 3) return std::nullopt;
    if (mission.quickId == 1) return Color{50, 150, 225};
    if (mission.quickId == 2) return kGreen;
    if (mission.quickId == 3) return Color{255, 127, 0};
    return std::nullopt;
}

// Type 3 with quick id 2 takes its prefix from text 2299 + 3 + 2 = 2304.
std::string titleOf(const MissInfo& mission) {
    // Summed without sign, so that no number from the server can overflow.
    const unsigned prefix =
        kTitlePrefixText + static_cast<unsigned>(mission.type) + static_cast<unsigned>(mission.quickId);
    return tr(static_cast<int>(prefix)) + std::string(mission.titleText());
}

// The search runs from the back, so of several links the last one counts. solveCmd keeps the first
// entry of a name, so doing this again at each redraw does not replace a known target.
void enterLastLink(const MissInfo& mission) {
    const auto last = std::find_if(mission.target.rbegin(), mission.target.rend(),
                                   [](const auto& piece) { return !piece.link.empty(); });
    if (last != mission.target.rend()) MissionMgr::Inst()->solveCmd(last->link);
}

// Every line gets the height of the tallest. With heights of 20, 22 and 20 the entry is 66 high,
// and the lines' tops lie at 66, 44 and 22, since y grows upwards.
void stackLines(Panel& entry) {
    float lineHeight = 0;
    for (const auto& line : entry.children()) lineHeight = std::max(lineHeight, line->height());
    float top = lineHeight * static_cast<float>(entry.children().size());
    entry.setSize({kListBox.size.width, top});
    for (const auto& line : entry.children()) {
        line->place({0, top}, kTopLeft);
        top -= lineHeight;
    }
}

Ref<Panel> makeEntry(const MissInfo& mission, Color color) {
    auto entry = make<Panel>();
    entry->add<Text>(titleOf(mission), kEntryFontSize, color);
    for (const auto& piece : mission.target) {
        entry->add<Text>(piece.text, kEntryFontSize, ColorMgr::Inst()->GetColor(piece.color));
    }
    stackLines(*entry);
    // The handler copies the type and id, so it does not depend on the mission record after the
    // list is built. A touch that ends in any way clears the shade, but only Ended sends the
    // request.
    entry->onTouch(
        [panel = entry.get(), type = mission.type, id = mission.quickId](Widget&, TouchEvent event) {
            if (event == TouchEvent::Moved) return;
            panel->setFill(kWhite, event == TouchEvent::Began ? kPressedOpacity : 0);
            if (event == TouchEvent::Ended) MissionMgr::Inst()->solveNpcQMission(type, id);
        });
    return entry;
}

}  // namespace

bool MainMissionLayer::init() {
    root_ = addLayout(*this, "main_mission");
    if (!root_) return false;
    hud::fitSidePanel(*root_);

    missionList_ = root_->get<ListView>("view_0");
    auto* teamList = root_->get<ListView>("view_1");
    // The order matches Tab: missions first, then the team, as the lookup with kTeamTab below
    // expects.
    for (ListView* list : {missionList_, teamList}) {
        list->setPosition(kListBox.origin);
        list->setSize(kListBox.size);
        tabs_.addPair(*root_, "btn_type_", list);
    }
    tabs_.onTap([this](int tab) { SetLayerType(tab); });
    root_->get("btn_type_0_1")->onTap([] { MissionMgr::Inst()->CreateMissionLayer(); });
    root_->get("btn_type_1_1")->onTap([this] { TeamMgr::Inst()->CreateTeamLayer(hasApplicants_); });
    root_->get("btn_rect")->onTap([] { MissionMgr::Inst()->MoveMissionDlg(); });
    // This widget is only the pattern that AddBattleItem clones, so it stays hidden.
    root_->get("battle_item")->setVisible(false);

    auto* memberCount = root_->get<Text>("team_num");
    memberCount->setOutline(2);
    memberCount->setVisible(false);
    team_.attach(*teamList, *memberCount);
    addBadge(*tabs_.at(kTeamTab).button);
    SetLayerType(kMissionTab);
    return true;
}

void MainMissionLayer::addBadge(Widget& teamButton) {
    badge_ = teamButton.add<Image>(uiImage("layers_ui/guild_layer/read_circle"));
    badge_->setPosition(teamButton.size().at(1, 0.5f));
    badge_->setVisible(false);
    badgeCount_ = badge_->add<Text>();
    badgeCount_->setPosition(badge_->size().center());
}

// Other numbers are ignored. The team is redrawn whenever its tab is chosen, while the missions
// stay as the last UpdateMission left them.
void MainMissionLayer::SetLayerType(int tab) {
    if (tab != kMissionTab && tab != kTeamTab) return;
    tabs_.select(tab);
    if (tab == kTeamTab) UpdateTeam();
}

void MainMissionLayer::SetMgrBtnType(bool slidOut) {
    for (const char* name : {"button_mgr", "btn_rect"}) root_->get(name)->setScale(slidOut ? -1 : 1, 1);
}

Size MainMissionLayer::GetSize() const {
    return root_->get("bg")->screenBounds().size;
}

void MainMissionLayer::UpdateMission() {
    missionList_->clearItems();
    // The entry went with the cleared items. A pointer left here would dangle, and AddBattleItem
    // would return early and leave the entry out.
    battleItem_ = nullptr;
    if (MissionMgr::Inst()->isBattleMode()) AddBattleItem();

    // Colours are handed on in the order of the types, but the list follows the order of the text.
    std::multimap<int, Ref<Panel>> bySection;
    Color color = kBlack;
    for (const auto& [type, mission] : missionSolver::Inst()->GetMissInfo()) {
        // A mission without a colour of its own repeats the last one: type 3 with quick id 9 after
        // a type 2 is yellow too. Black serves until a first colour is found.
        color = titleColor(mission).value_or(color);
        enterLastLink(mission);
        // Missions of the same section keep the order in which they are entered here.
        bySection.emplace(mission.section, makeEntry(mission, color));
    }
    for (const auto& [section, entry] : bySection) {
        missionList_->pushItem(entry);
        missionList_->pushItem(make<Image>(uiImage("layers_ui/main_mission/main_mission_dis")));
    }
}

void MainMissionLayer::UpdateTeam() {
    team_.redraw();
}

void MainMissionLayer::UpdateTeamApply(int count) {
    // Kept for the team button's tap, which passes it on to the team window.
    hasApplicants_ = count != 0;
    badgeCount_->setText(std::to_string(count));
    badge_->setVisible(hasApplicants_);
}

// A second call does nothing while the entry stands, so it cannot appear twice.
void MainMissionLayer::AddBattleItem() {
    if (battleItem_) return;
    const Ref<Widget> item = root_->get("battle_item")->clone();
    battleItem_ = item.get();
    // The clone is taken from a hidden widget and has to be shown itself.
    item->setVisible(true);
    item->onTap([] { BattleMgr::Inst()->CreateRankLayer(); });
    item->get<Text>("score")->setText(tr(kScoreText));
    item->get<Text>("rank")->setText(tr(kRankText));
    item->get<Text>("pormpt")->setText(tr(kBattlePromptText));
    // The entry and its dividing line go in at 0 and 1, which puts them above missions already
    // listed when this is called outside UpdateMission.
    missionList_->insertItem(item, 0);
    missionList_->insertItem(make<Image>(uiImage("public_ui/p_part_line")), 1);
    // Asked for only now that battleItem_ is set, because the setters below drop whatever comes
    // while it is null.
    BattleMgr::Inst()->UpdateShowOwnData();
    SetBattleRedState(BattleMgr::Inst()->GetBattleRedState());
}

// Values that come without an entry are not stored.
void MainMissionLayer::UpdateBattleItem(std::string_view score, std::string_view rank) {
    if (!battleItem_) return;
    battleItem_->get<Text>("score_value")->setText(score);
    battleItem_->get<Text>("rank_value")->setText(rank);
}

void MainMissionLayer::SetBattleRedState(bool on) {
    if (battleItem_) battleItem_->get("red_dot")->setVisible(on);
}
