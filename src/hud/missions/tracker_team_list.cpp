#include "hud/missions/tracker_team_list.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "guild/guild_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "social/team/team_mgr.h"
#include "world/actors/player_manager.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr const char* kHealthTimer = "updateTeamPlayerHP";
constexpr float kMemberFontSize = 12;
constexpr int kOutOfViewOpacity = 100;
constexpr int kLowestInvitingRank = 3;

std::string trackerImage(std::string_view name) {
    return uiImage("layers_ui/main_mission/" + std::string(name));
}

bool isMainPlayer(std::string_view name) {
    return name == PlayerPropertyMgr::Inst()->playerName();
}

FuncBtnMgr::MenuType menuFor(std::string_view name) {
    if (isMainPlayer(name)) return FuncBtnMgr::kOwnTeamRowMenu;
    const int position = GuildMgr::Inst()->guildInfo().position;
    const bool ranked = position >= 1 && position <= kLowestInvitingRank;
    if (TeamMgr::Inst()->role() == TeamRole::Leader) {
        return ranked ? FuncBtnMgr::kTeamLeaderInvitingMenu : FuncBtnMgr::kTeamLeaderMenu;
    }
    return ranked ? FuncBtnMgr::kTeamMemberInvitingMenu : FuncBtnMgr::kTeamMemberMenu;
}

// Nothing for a member who is out of view.
std::optional<float> healthPercent(std::string_view name) {
    if (isMainPlayer(name)) {
        const PlayerSample& own = *PlayerPropertyMgr::Inst()->GetSample();
        return percentOf(own.hp, own.maxHp);
    }
    const gameActorPlayer* player = playerManager::Inst()->FindOnePlayerInCurrViewFieldByName(name);
    if (!player) return std::nullopt;
    return percentOf(player->hp(), player->maxHp());
}

Bar* addBar(Node& track, std::string_view image, float percent) {
    Bar* bar = track.add<Bar>(trackerImage(image), percent);
    bar->setName(image);
    bar->setPosition(track.size().center());
    return bar;
}

void findNearbyPlayers() {
    TeamMgr::Inst()->Send_MSG_CS_TEAM_NEAR_PLAYER_REQUEST();
    TeamMgr::Inst()->CreateTeamNearLayer();
}

}  // namespace

void TrackerTeamList::attach(ListView& list, Text& memberCount) {
    list_ = &list;
    list_->setGap(1);
    memberCount_ = &memberCount;
}

void TrackerTeamList::redraw() {
    rows_.clear();
    list_->clearItems();
    const auto& members = TeamMgr::Inst()->members();
    memberCount_->setText(base::format("[%d/5]", members.size()));
    if (members.empty()) {
        unschedule(kHealthTimer);
        addTeamButtons();
        return;
    }
    for (const TeamMemberInfo& member : members) addMember(member);
    schedule(kHealthTimer, 1, [this](float) { updateTeamPlayerHP(); });
}

void TrackerTeamList::addTeamButtons() {
    const auto add = [this](int index, std::function<void()> action) {
        const std::string name = numbered("mission_team_btn_", index);
        auto* button = list_->pushItem(
            make<Button>(trackerImage(name + "_0"), trackerImage(name + "_1"), trackerImage(name + "_2")));
        button->setName(name);
        button->onTap(std::move(action));
        list_->pushItem(make<Image>(trackerImage("mission_team_line")));
    };
    add(0, [] { TeamMgr::Inst()->Send_MSG_CS_TEAM_CREATE_REQUEST(); });
    add(1, findNearbyPlayers);
}

void TrackerTeamList::addMember(const TeamMemberInfo& member) {
    auto* entry = list_->pushItem(make<Image>(trackerImage("main_team_item_bg")));
    entry->setTag(list_->itemCount());
    entry->onTap([this, name = member.name](Widget& sender) { selectMember(name, sender.touch()); });

    auto* selection = entry->add<Image>(trackerImage("main_team_item_selected"));
    selection->setPosition(entry->size().center());
    selection->setVisible(false);

    auto* icon = entry->add<Image>(uiImage(numbered("public_ui/p_job_icon_", member.job)));
    icon->place({1, entry->height() / 2}, kLeft);
    icon->setScale(0.8f);
    const float left = icon->bounds().right();

    auto* name = entry->add<Text>(member.name, kMemberFontSize, kYellow);
    name->place({left + 10, entry->height() - 3}, kTopLeft);
    auto* level = entry->add<Text>(base::format("LV%d", member.level), kMemberFontSize);
    level->place({name->bounds().right() + 20, name->position().y}, kTopLeft);

    auto* track = entry->add<Image>(trackerImage("team_hp_bg"));
    track->place({left + 2, name->bounds().bottom()}, kTopLeft);
    const Row row{entry, selection, addBar(*track, "team_hp_bar", 0),
                  addBar(*track, "team_hp_bar_none", 100)};
    row.outOfView->setVisible(false);
    rows_.emplace(member.name, row);
}

void TrackerTeamList::selectMember(const std::string& name, const Touch& touch) {
    for (const auto& [member, row] : rows_) row.selection->setVisible(member == name);
    FuncBtnMgr::Inst()->SetFuncLayerType(-1, name, menuFor(name), touch.start);
}

void TrackerTeamList::updateTeamPlayerHP() {
    for (const auto& [name, row] : rows_) {
        const auto percent = healthPercent(name);
        row.health->setPercent(percent.value_or(0));
        row.health->setVisible(percent.has_value());
        row.outOfView->setVisible(!percent);
        row.entry->setOpacity(percent ? 255 : kOutOfViewOpacity);
    }
}
