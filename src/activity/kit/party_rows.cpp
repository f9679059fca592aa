/*
 * Keeps a list row for each member of the team and refreshes the health bars every second. attach
 * must come first, since rebuild uses the list and the style that it stores. rows_ finds a row by
 * the member's name and holds bare pointers into the list's items, so the list must not be emptied
 * elsewhere while the timer runs. After a rebuild no row is marked, though selected() still gives
 * the last choice; calling choose again brings the mark back.
 */
#include "activity/kit/party_rows.h"

#include <optional>

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "engine/ui/list_view.h"
#include "social/team/team_mgr.h"
#include "world/actors/player_manager.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr const char* kHealthTimer = "UpdateTeamPlayerHP";
constexpr float kMemberFontSize = 12;
constexpr int kOutOfViewOpacity = 100;

std::string rowImage(std::string_view name) {
    return uiImage("layers_ui/main_mission/" + std::string(name));
}

bool isMainPlayer(std::string_view name) {
    return name == PlayerPropertyMgr::Inst()->playerName();
}

// Nothing for a member who is out of view. A maximum of 0 gives an empty bar.
std::optional<float> healthPercent(std::string_view name) {
    // The player's own health comes from the property sample, not from a search of the view, so
    // the own row never counts as out of view.
    if (isMainPlayer(name)) {
        const PlayerSample& own = *PlayerPropertyMgr::Inst()->GetSample();
        return percentOf(own.hp, own.maxHp);
    }
    const gameActorPlayer* player = playerManager::Inst()->FindOnePlayerInCurrViewFieldByName(name);
    if (!player) return std::nullopt;
    return percentOf(player->hp(), player->maxHp());
}

Bar* addBar(Node& track, std::string_view image, float percent, int z) {
    Bar* bar = track.add<Bar>(rowImage(image), percent);
    bar->setName(image);
    bar->setPosition(track.size().center());
    bar->setZ(z);
    return bar;
}

}  // namespace

PartyRows::Style activityPartyStyle(PartyRows::OutOfView outOfView) {
    // The side panels' bars start empty and fill on the first second.
    return {.jobIcon = rowImage("team_job_icon_%d"),
            .levelColor = kYellow,
            .outOfView = outOfView,
            .healthAtOnce = false};
}

void PartyRows::attach(ListView& list, Style style, OnChoose onChoose) {
    list_ = &list;
    style_ = std::move(style);
    onChoose_ = std::move(onChoose);
}

size_t PartyRows::rebuild() {
    // Cleared together with the list, as the rows point to items that clearItems takes away.
    rows_.clear();
    list_->clearItems();
    const auto& members = TeamMgr::Inst()->members();
    if (members.empty()) {
        // Without rows there is nothing to refresh; the next rebuild that finds members starts the
        // timer again.
        unschedule(kHealthTimer);
        return 0;
    }
    // With a first tag of 10, three members get 10, 11 and 12.
    int tag = style_.firstTag;
    for (const TeamMemberInfo& member : members) addMember(member, tag++);
    if (style_.healthAtOnce) updateTeamPlayerHP();
    // A running timer is kept, so that frequent rebuilds do not keep putting off the next refresh.
    if (!isScheduled(kHealthTimer)) schedule(kHealthTimer, 1, [this](float) { updateTeamPlayerHP(); });
    return rows_.size();
}

void PartyRows::addMember(const TeamMemberInfo& member, int tag) {
    auto* entry = list_->pushItem(make<Image>(rowImage("main_team_item_bg")));
    entry->setTag(tag);
    entry->setTouchable(true);
    // The name is copied into the handler, because the team's list may have changed by the time of
    // the tap. The row is marked first, so onChoose_ already finds it selected.
    entry->onTap([this, name = member.name](Widget& sender) {
        choose(name);
        if (onChoose_) onChoose_(name, sender.touch());
    });

    auto* selection = entry->add<Image>(rowImage("main_team_item_selected"));
    selection->setPosition(entry->size().center());
    selection->setVisible(false);

    auto* icon = entry->add<Image>(base::format(style_.jobIcon, member.job));
    icon->place({1, entry->height() / 2}, kLeft);
    icon->setScale(style_.jobIconScale);
    // Taken after the icon is placed and scaled, since the texts and the bar line up with its
    // right edge: at 30, the name starts at 40 and the bar's track at 32.
    const float left = icon->bounds().right();

    auto* name = entry->add<Text>(member.name, kMemberFontSize, kYellow);
    name->place({left + 10, entry->height() - 3}, kTopLeft);
    auto* level = entry->add<Text>(base::format("LV%d", member.level), kMemberFontSize, style_.levelColor);
    level->place({name->bounds().right() + 20, name->position().y}, kTopLeft);

    auto* track = entry->add<Image>(rowImage("team_hp_bg"));
    track->place({left + 2, name->bounds().bottom()}, kTopLeft);
    // The values follow the order of TeamItem's fields. Several share a type, so swapping two of
    // them would still compile. The full bar lies over the health bar and stays hidden until a
    // refresh finds the member out of view.
    const TeamItem row{entry,
                       selection,
                       name,
                       level,
                       addBar(*track, "team_hp_bar", 0, 1),
                       addBar(*track, "team_hp_bar_none", 100, 2)};
    row.outOfView->setVisible(false);
    // For a repeated name the later row takes the entry.
    rows_.insert_or_assign(member.name, row);
}

void PartyRows::choose(const std::string& name) {
    // The member chosen last may have left the team since the rows were rebuilt.
    if (auto last = rows_.find(selected_); last != rows_.end()) last->second.selection->setVisible(false);
    const auto chosen = rows_.find(name);
    // By now the old mark is already off; without a row for the name, no row is marked and
    // selected_ keeps the earlier name.
    if (chosen == rows_.end()) return;
    chosen->second.selection->setVisible(true);
    selected_ = name;
}

bool PartyRows::isSelected(const std::string& name) const {
    const auto row = rows_.find(name);
    // Goes by the mark and not by selected_, which outlives a rebuild while the marks do not.
    return row != rows_.end() && row->second.selection->isVisible();
}

void PartyRows::updateTeamPlayerHP() {
    for (const auto& [name, row] : rows_) {
        const auto percent = healthPercent(name);
        // Under kKeep a member out of view is passed over, so bar and labels stay as the last
        // refresh left them.
        if (!percent && style_.outOfView == OutOfView::kKeep) continue;
        row.health->setPercent(percent.value_or(0));
        row.health->setVisible(percent.has_value());
        row.outOfView->setVisible(!percent);
        // Set on every refresh, in view or not, so that a member who comes back into view returns
        // from 100 to the full 255.
        const int opacity = percent ? 255 : kOutOfViewOpacity;
        if (style_.outOfView == OutOfView::kGreyRow) {
            row.entry->setOpacity(opacity);
        } else {
            row.name->setOpacity(opacity);
            row.level->setOpacity(opacity);
        }
    }
}
