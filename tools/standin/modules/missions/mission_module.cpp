/*
 * Runs each role through the tracks of chain.h. A Journal per role holds the progress, and
 * openTasks turns it into Tasks afresh for each request, so no task is kept between calls. Talking
 * to an NPC opens a window; the client's answer comes to runCommand, which accepts the mission or
 * hands it in, and kills are counted in between. A change of progress during play has to be
 * followed by report, which redraws the tracker and the marks.
 */
#include "standin/modules/missions/mission_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

// kNpcCommand comes from the client, the rest go to it. kNpcText serves both the tracker's text
// and the talk windows; the windows set param1 to a WindowType, the tracker's text leaves it
// unset.
enum MessageId { kNpcText = 643, kScript = 942, kNpcCommand = 1011, kAutoFind = 20101 };
enum Script { kPrompt = 500, kMissionFinished = 800 };
enum WindowType { kOfferWindow = 2, kHandInWindow = 3 };
// Once the loot is picked up, the client counts down and asks for the story's next step.
constexpr int kCountDownAfterLoot = 3;
// The client's lines about the rewards would lie over the next offer's window.
constexpr float kRestAfterRewardSeconds = 4;
constexpr int kLinkColor = 1002;
constexpr size_t kQuestLogColumns = 46;
// The story's missions before it lead a new role through the client's lessons, one on each acceptance.
constexpr size_t kFirstMissionAfterLessons = 7;

// The defaults stand for a new role: first mission, not yet accepted. A position equal to the
// number of missions means that the track is finished.
struct Progress {
    size_t mission = 0;
    bool accepted = false;
    int kills = 0;
};

// The quest log breaks a description every so many characters, so each line is padded to end with a word.
std::string padLines(std::string_view text) {
    std::string padded;
    for (const std::string_view word : base::tokens(text, " ")) {
        // Characters left on the current line, from 1 to 46. With 40 written, room is 6: a word of
        // 5 fits together with its space, while a word of 6 would leave its space to open the next
        // line, so the line is filled with 6 spaces and the word starts at 46. Hence the test
        // below is >= and not >.
        const size_t room = kQuestLogColumns - padded.size() % kQuestLogColumns;
        if (word.size() >= room) padded.append(room, ' ');
        padded.append(word).push_back(' ');
    }
    return padded;
}

std::vector<Mission::Reward> rewardsOf(const Role& role, const Mission& mission) {
    std::vector<Mission::Reward> rewards = mission.rewards;
    if (mission.gear) rewards.push_back({equipmentFor(role, mission.gear->piece, mission.gear->tier), 1});
    return rewards;
}

// "|name:count" for each.
std::string rewardList(Player& player, const Mission& mission) {
    // An item whose type is unknown has no name to show and is left out. The leading bar lets
    // callers append the list straight after other text, and an empty list adds nothing.
    std::string list;
    for (const auto& [type, count] : rewardsOf(player.role(), mission)) {
        if (const ItemType* item = Inventory(player).types().find(type))
            list += fmt::format("|{}:{}", item->name, count);
    }
    return list;
}

// Sums what the levels up to the mission's still take, less what the role holds. If levels 2 and 3
// took 100 and 150, a role at level 2 with 30 would get 220 for a mission of level 4. A role
// already at that level or above would come out at zero or less, so it gets a tenth of its current
// level instead.
int experienceFor(Player& player, const Mission& mission) {
    constexpr int kLeastShareOfLevel = 10;
    const int level = player.role().level;
    int missing = -player.state<Stats>().experience;
    for (int passed = level; passed < mission.level; ++passed) missing += experienceToLeave(passed);
    return std::max(missing, experienceToLeave(level) / kLeastShareOfLevel);
}

}  // namespace

struct MissionModule::Journal {
    // Clearing the rest cancels a pending walk, so a role that turns to another task in those
    // seconds is not pulled away from it.
    void follow(const Track* track) {
        followed = track;
        restSeconds = 0;
    }

    std::map<const Track*, Progress> progress;
    // The track that the role last asked about, and whose window is open if any is.
    const Track* followed = nullptr;
    // Until the role is led to that track's next mission; 0 when it is not waiting.
    float restSeconds = 0;
};

// A track's current mission.
struct MissionModule::Task {
    // With kills at 0 this is false from the moment of acceptance, so a mission of mere talk goes
    // straight to its receiver.
    bool isHunting() const { return progress->accepted && progress->kills < mission->kills; }
    // Whom to talk to, unless hunting.
    NpcId npc() const { return progress->accepted ? mission->receiver : mission->giver; }

    // Track and mission point into the static table, progress into a std::map, whose nodes stay
    // put when other keys are added. A change through progress shows at once in isHunting and npc,
    // while mission goes on naming the one the task was built with.
    const Track* track;
    const Mission* mission;
    Progress* progress;
};

MissionModule::MissionModule(Realm& realm) : Module(realm) {
    for (const Npc& npc : npcs()) {
        realm.module<NpcModule>().onTalk(npc.id,
                                         [this, id = npc.id](Player& player) { return talk(player, id); });
    }
    realm.module<CombatModule>().onKill(
        [this](Player& player, const Actor& monster) { countKill(player, monster); });
    on(kNpcCommand, &MissionModule::runCommand);
    command(
        "mission", "NUMBER: goes to that mission of the story, counted from 1",
        [this](Player& player, const base::Fields& words) {
            // Number 3 becomes position 2, and anything below 1 becomes the first mission.
            // Acceptance and kills start over. A number past the end, such as 13 for a story of
            // 12, leaves the story without an open task.
            player.state<Journal>().progress[&tracks().front()] = {size_t(std::max(words.number(0), 1) - 1)};
            report(player);
        });
}

void MissionModule::onFirstEnter(Role& role) {
    if (role.veteran) role.state<Journal>().progress[&tracks().front()] = {kFirstMissionAfterLessons};
}

std::vector<MissionModule::Task> MissionModule::openTasks(Player& player) {
    std::vector<Task> tasks;
    for (const Track& track : tracks()) {
        // The first look at a track creates its entry with the defaults. Tasks come out in the
        // order of tracks(), which the callers rely on to prefer the story.
        Progress& progress = player.state<Journal>().progress[&track];
        if (player.role().level >= track.fromLevel && progress.mission < track.missions.size()) {
            tasks.push_back({&track, &track.missions[progress.mission], &progress});
        }
    }
    return tasks;
}

MissionModule::Goal MissionModule::goalOf(const Task& task) const {
    const auto at = [this](std::string_view name, std::string_view code, Cell cell) {
        const Map* map = realm().module<WorldModule>().findMap(std::string(code));
        return Goal{std::string(name), std::string(code), map ? map->nearestOpen(cell) : cell};
    };
    if (task.isHunting()) {
        // Takes the first herd of that species. The result is used without a test, so a mission's
        // prey must be among the herds.
        const Herd& herd = *std::ranges::find(herds(), task.mission->prey, &Herd::species);
        return at(herd.species, herd.map, herd.centre);
    }
    const Npc& npc = *std::ranges::find(npcs(), task.npc(), &Npc::id);
    // One cell off on both axes, so that the role is led beside the NPC and not onto it;
    // nearestOpen then moves the goal if that cell is blocked.
    return at(realm().module<NpcModule>().nameOf(npc.id), npc.map, {npc.cell.x + 1, npc.cell.y + 1});
}

std::string MissionModule::section(Player& player, const Task& task) const {
    const Mission& mission = *task.mission;
    const Goal goal = goalOf(task);
    const bool hunting = task.isHunting();
    const std::string link =
        fmt::format("{}{}@{},{},{},{},{}", goal.name,
                    hunting ? fmt::format(" ({}/{})", task.progress->kills, mission.kills) : "",
                    hunting ? "GotoMon" : "GotoNpc", goal.map, goal.cell.x, goal.cell.y, goal.name);
    const char* verb = hunting ? "Defeat" : task.progress->accepted ? "Report to" : "Talk to";
    // Counts the current mission too: 12 at the start of the story, 1 on its last.
    const size_t left = task.track->missions.size() - task.progress->mission;
    return fmt::format("*Type|{}|{}|{}$Title|{}$Desc|{}$Target|<{} ><{}#{}>$Item{}", task.track->type,
                       task.track->quickId, left, mission.title, padLines(mission.offer), verb, link,
                       kLinkColor, rewardList(player, mission));
}

void MissionModule::report(Player& player) const {
    using Mark = NpcModule::Mark;
    std::string text = "QMission";
    std::map<NpcId, Mark> marks;
    for (const Task& task : openTasks(player)) {
        text += section(player, task);
        // A hunt has nobody to talk to, so it marks no NPC. emplace keeps an earlier entry, so
        // where two tracks meet at one NPC the first track's mark stands.
        if (!task.isHunting())
            marks.emplace(task.npc(), task.progress->accepted ? Mark::HandIn : Mark::Offer);
    }
    player.send({.id = kNpcText, .recog = kElder, .body = text});
    // Covers the NPCs without a task as well: operator[] gives them a zero-initialised mark, which
    // replaces one set before.
    for (const Npc& npc : npcs()) realm().module<NpcModule>().setMark(player, npc.id, marks[npc.id]);
}

void MissionModule::lead(Player& player, const Task& task) const {
    player.state<Journal>().follow(task.track);
    const Goal goal = goalOf(task);
    player.send({.id = kAutoFind, .param1 = goal.cell.x, .param2 = goal.cell.y, .body = goal.map});
}

// Expects a task that is not hunting. During a hunt npc() already names the receiver and accepted
// is true, so the window would be the one for handing in.
void MissionModule::openWindow(Player& player, const Task& task) const {
    const NpcModule& people = realm().module<NpcModule>();
    const Mission& mission = *task.mission;
    const bool done = task.progress->accepted;
    const std::string goal = mission.kills > 0 ? fmt::format("Defeat {} x {}", mission.prey, mission.kills)
                                               : "Talk to " + people.nameOf(mission.receiver);
    player.state<Journal>().follow(task.track);
    player.send({.id = kNpcText,
                 .recog = task.npc(),
                 .param1 = done ? kHandInWindow : kOfferWindow,
                 .body = fmt::format("{}/{}{}$Txt|{}|255|0|0$Nid|{}", people.nameOf(task.npc()), goal,
                                     rewardList(player, mission), done ? mission.thanks : mission.offer,
                                     mission.id)});
}

bool MissionModule::talk(Player& player, NpcId npc) const {
    std::vector<Task> tasks = openTasks(player);
    std::erase_if(tasks, [npc](const Task& task) { return task.isHunting() || task.npc() != npc; });
    if (tasks.empty()) return false;
    // One NPC may have several tasks: from level 28 the prospector offers both the errand and the
    // bounty. The track last followed wins; otherwise the first in table order, here the errand.
    const auto followed = std::ranges::find(tasks, player.state<Journal>().followed, &Task::track);
    openWindow(player, followed == tasks.end() ? tasks.front() : *followed);
    return true;
}

void MissionModule::runCommand(Player& player, const Request& request) {
    const base::Fields words = base::split(request.body, ',');
    for (const Task& task : openTasks(player)) {
        if (words[0] == "@QuickMiss" && words.number(1) == task.track->type) return lead(player, task);
        // The command does not say which mission it means, so the followed track, set when the
        // window opened, decides. The same command accepts at the giver and hands in at the
        // receiver.
        if (words[0] != "@ActMiss" || task.track != player.state<Journal>().followed) continue;
        // Drops an answer that no longer fits, such as a second press after a hunt has begun, or
        // one naming another NPC.
        if (task.isHunting() || task.npc() != request.recog) return;
        if (task.progress->accepted) return handIn(player, task);
        task.progress->accepted = true;
        report(player);
        return lead(player, task);
    }
}

void MissionModule::handIn(Player& player, const Task& task) const {
    // Refers to the static table, so it still names the finished mission after the progress has
    // moved on. The progress moves first, so that report further down describes the next mission.
    const Mission& mission = *task.mission;
    *task.progress = {.mission = task.track->repeats ? 0 : task.progress->mission + 1};
    player.send({.id = kScript, .recog = kMissionFinished, .param1 = 1, .body = "done"});
    // The level first, so that the client offers to wear the new gear.
    gainExperience(player, experienceFor(player, mission));
    for (const auto& [type, count] : rewardsOf(player.role(), mission)) Inventory(player).give(type, count);
    report(player);
    // Only a track that moves on leads the role by itself; a repeating one waits until the player
    // asks for it.
    if (!task.track->repeats) player.state<Journal>().restSeconds = kRestAfterRewardSeconds;
}

void MissionModule::tick(Player& player, float dt) {
    Journal& journal = player.state<Journal>();
    if (journal.restSeconds == 0) return;
    // Stopping at exactly 0 makes the lead below happen once, in the tick that uses up the rest;
    // later ticks leave at the test above.
    journal.restSeconds = std::max(journal.restSeconds - dt, 0.0f);
    if (journal.restSeconds > 0) return;
    // If the track is finished, or the role's level is too low for it, no task matches and the
    // role stays where it is.
    for (const Task& next : openTasks(player)) {
        if (next.track == journal.followed) lead(player, next);
    }
}

void MissionModule::countKill(Player& player, const Actor& monster) const {
    for (const Task& task : openTasks(player)) {
        if (!task.isHunting() || task.mission->prey != monster.name) continue;
        ++task.progress->kills;
        report(player);
        // The count has just gone up, so this holds only for the kill that completes the hunt,
        // such as the fifth of five. Later kills no longer pass the hunting test above, and the
        // prompt is not sent twice.
        if (!task.isHunting() && task.track == &tracks().front()) {
            player.send({.id = kScript, .recog = kPrompt, .param3 = kCountDownAfterLoot, .body = "next"});
        }
    }
}

}  // namespace standin
