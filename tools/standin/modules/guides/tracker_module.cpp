#include "standin/modules/guides/tracker_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "standin/modules/combat/combat_module.h"
#include "standin/modules/combat/revival_module.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"
#include "standin/server/script.h"

namespace standin {
namespace {

enum MessageId { kActivity = 5187 };
enum Subject { kBrawl = 50, kBrawlStanding = 100, kBrawlRanking = 101 };
enum StateEvent { kBrawlState = 3 };
constexpr int kBrawlRuns = 2;
constexpr int kGiveUpBrawl = 1;
constexpr int kUsualBrawlSeconds = 615;
// The client counts down to the start while more than this is left, and then to the end.
constexpr int kFightSeconds = 600;
constexpr const char* kGround = kBattlefield;
// The client hides the names of the fighters on an activity map by this text of its strings.
constexpr const char* kMaskedFighter = "Masked Fighter";
constexpr int kFighters = 4;
constexpr float kFighterBackSeconds = 5;
constexpr int kFighterDistance = 4;
// The masked fighters are players, and on its ground the role may attack anyone: the mode is the brawl's,
// which is why the client keeps its PK-mode window shut while the brawl runs.
constexpr int kAttackAnyone = 0;

// The others in the brawl score a point every so many seconds of the fight.
struct Rival {
    const char* name;
    int secondsAPoint;
};
constexpr std::array<Rival, 2> kRivals{{{"Garrick", 40}, {"Orla", 60}}};

struct Brawl {
    float secondsLeft = 0;
    bool fighting = false;
    float fought = 0;  // seconds since the fight opened
    int score = 0;
    std::vector<int> fighters;
    std::vector<float> comingBack;  // seconds until each felled fighter is replaced
};

int rivalScore(const Brawl& brawl, const Rival& rival) {
    return static_cast<int>(brawl.fought) / rival.secondsAPoint;
}

// 0, unranked, until the fight is open.
int rankOf(const Brawl& brawl) {
    if (!brawl.fighting) return 0;
    return 1 + static_cast<int>(std::ranges::count_if(
                   kRivals, [&](const Rival& rival) { return rivalScore(brawl, rival) > brawl.score; }));
}

std::string ranking(const Brawl& brawl, const std::string& name) {
    std::vector<std::pair<std::string, int>> rows{{name, brawl.score}};
    for (const Rival& rival : kRivals) rows.emplace_back(rival.name, rivalScore(brawl, rival));
    std::ranges::stable_sort(rows, std::greater{}, &std::pair<std::string, int>::second);
    std::vector<std::string> texts;
    for (const auto& [who, score] : rows)
        texts.push_back(fmt::format("{}/{}/{}", texts.size() + 1, who, score));
    return fmt::format("{}", fmt::join(texts, "#"));
}

void sendStanding(Player& player) {
    const Brawl& brawl = player.state<Brawl>();
    player.send({.id = kActivity, .recog = kBrawlStanding, .param2 = brawl.score, .param3 = rankOf(brawl)});
}

}  // namespace

TrackerModule::TrackerModule(Realm& realm) : Module(realm) {
    on(kActivity, &TrackerModule::answer);
    command("brawl", "[SECONDS]: starts a brawl (the fight opens with 600 left)",
            [this](Player& player, const base::Fields& words) {
                startBrawl(player, words.empty() ? kUsualBrawlSeconds : std::max(words.number(0), 1));
            });
    realm.module<CombatModule>().onKill([this](Player& player, const Actor& felled) {
        Brawl& brawl = player.state<Brawl>();
        const auto fighter = std::ranges::find(brawl.fighters, felled.id);
        if (!brawl.fighting || fighter == brawl.fighters.end()) return;
        brawl.fighters.erase(fighter);
        brawl.comingBack.push_back(kFighterBackSeconds);
        ++brawl.score;
        sendStanding(player);
    });
    // A role that leaves the ground by a way of its own, a revival in town among them, has left the brawl.
    realm.module<WorldModule>().onArrival([this](Player& player) {
        if (player.state<Brawl>().secondsLeft > 0 && Scene(player).map().code != kGround) endBrawl(player);
    });
}

void TrackerModule::startBrawl(Player& player, int seconds) {
    Brawl& brawl = player.state<Brawl>();
    brawl = {.secondsLeft = static_cast<float>(seconds)};
    auto& world = realm().module<WorldModule>();
    if (const Map* ground = world.findMap(kGround); ground && Scene(player).map().code != kGround) {
        // The ground holds the brawl's fighters alone.
        player.state<WithoutHerds>().on = true;
        world.teleport(player, *ground, ground->start);
        player.state<WithoutHerds>().on = false;
    }
    holdPkMode(player, kAttackAnyone);
    player.send(script::state(kBrawlState, kBrawlRuns, seconds));
    if (seconds <= kFightSeconds) openFight(player);
}

bool TrackerModule::inBrawl(Player& player) {
    return player.state<Brawl>().secondsLeft > 0;
}

void TrackerModule::endBrawl(Player& player) {
    Brawl& brawl = player.state<Brawl>();
    Scene scene(player);
    for (const int id : brawl.fighters) {
        if (scene.find(id)) scene.remove(id);
    }
    brawl = {};
    holdPkMode(player, std::nullopt);
    player.send(script::state(kBrawlState, 0, 0));
    if (scene.map().code != kGround) return;
    auto& world = realm().module<WorldModule>();
    if (const Map* town = world.findMap(kTown)) world.teleport(player, *town, town->start);
}

void TrackerModule::openFight(Player& player) {
    player.state<Brawl>().fighting = true;
    for (int i = 0; i < kFighters; ++i) addFighter(player);
    sendStanding(player);
}

void TrackerModule::addFighter(Player& player) {
    const Species* species = findSpecies(kMaskedFighter);
    if (!species) return;
    Scene scene(player);
    const Cell role = scene.self().cell;
    const int index = static_cast<int>(player.state<Brawl>().fighters.size());
    const Cell wanted{role.x + (index % 2 == 0 ? kFighterDistance : -kFighterDistance),
                      role.y + (index / 2 == 0 ? -2 : 2)};
    Actor fighter = makeMonster(*species, Cell());  // no home: the brawl brings its fighters back itself
    fighter.kind = ActorKind::Player;
    fighter.name = kMaskedFighter;
    fighter.cell = scene.freeCellNear(wanted);
    fighter.direction = directionTowards(fighter.cell, role);
    fighter.look = 4;  // all in the same cloth
    fighter.weapon = 4;
    fighter.engaged = true;  // it comes for the role at once
    player.state<Brawl>().fighters.push_back(scene.add(fighter).id);
}

void TrackerModule::onLeave(Player& player) {
    player.state<Brawl>() = {};
    holdPkMode(player, std::nullopt, false);
}

void TrackerModule::tick(Player& player, float seconds) {
    Brawl& brawl = player.state<Brawl>();
    if (brawl.secondsLeft <= 0) return;
    brawl.secondsLeft -= seconds;
    if (brawl.secondsLeft <= 0) return endBrawl(player);
    if (brawl.fighting) brawl.fought += seconds;
    if (!brawl.fighting && brawl.secondsLeft <= kFightSeconds) openFight(player);
    for (float& left : brawl.comingBack) left -= seconds;
    const auto back = std::ranges::remove_if(brawl.comingBack, [](float left) { return left <= 0; });
    const auto count = std::distance(back.begin(), back.end());
    brawl.comingBack.erase(back.begin(), back.end());
    for (auto i = 0; i < count; ++i) addFighter(player);
}

void TrackerModule::answer(Player& player, const Request& request) {
    const Brawl& brawl = player.state<Brawl>();
    // A standing would bring the tracker back, so none is sent once the brawl is over.
    if (request.recog == kBrawlStanding && brawl.secondsLeft > 0) {
        sendStanding(player);
    } else if (request.recog == kBrawlRanking) {
        player.send({.id = kActivity, .recog = kBrawlRanking, .body = ranking(brawl, player.role().name)});
    } else if (request.recog == kBrawl && request.param1 == kGiveUpBrawl) {
        player.send({.id = kActivity, .recog = kBrawl, .param1 = kGiveUpBrawl});
        if (brawl.secondsLeft > 0) endBrawl(player);
    }
}

}  // namespace standin
