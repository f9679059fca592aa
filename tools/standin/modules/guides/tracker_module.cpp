#include "standin/modules/guides/tracker_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/server/script.h"

namespace standin {
namespace {

enum MessageId { kActivity = 5187 };
enum Subject { kBrawl = 50, kBrawlStanding = 100, kBrawlRanking = 101 };
enum StateEvent { kBrawlState = 3 };
constexpr int kBrawlRuns = 2;
constexpr int kGiveUpBrawl = 1;
constexpr int kUsualBrawlSeconds = 615;
constexpr int kRivalScore = 30;

struct Brawl {
    float secondsLeft = 0;
    int score = 0;
};

void sendState(Player& player, StateEvent event, int state, int seconds = 0) {
    player.send(script::state(event, state, seconds));
}

void endBrawl(Player& player) {
    player.state<Brawl>() = {};
    sendState(player, kBrawlState, 0);
}

std::string ranking(const std::string& name, int score) {
    return score > kRivalScore ? fmt::format("1/{}/{}#2/Garrick/{}", name, score, kRivalScore)
                               : fmt::format("1/Garrick/{}#2/{}/{}", kRivalScore, name, score);
}

}  // namespace

TrackerModule::TrackerModule(Realm& realm) : Module(realm) {
    on(kActivity, &TrackerModule::answer);
    command("brawl", "[SECONDS]: starts a brawl", [](Player& player, const base::Fields& words) {
        startBrawl(player, words.empty() ? kUsualBrawlSeconds : std::max(words.number(0), 1));
    });
}

void TrackerModule::startBrawl(Player& player, int seconds) {
    player.state<Brawl>() = {.secondsLeft = static_cast<float>(seconds)};
    sendState(player, kBrawlState, kBrawlRuns, seconds);
}

void TrackerModule::onLeave(Player& player) {
    player.state<Brawl>() = {};
}

void TrackerModule::tick(Player& player, float seconds) {
    float& left = player.state<Brawl>().secondsLeft;
    if (left <= 0) return;
    left -= seconds;
    if (left <= 0) endBrawl(player);
}

void TrackerModule::answer(Player& player, const Request& request) {
    Brawl& brawl = player.state<Brawl>();
    // A standing would bring the tracker back, so none is sent once the brawl is over.
    if (request.recog == kBrawlStanding && brawl.secondsLeft > 0) {
        brawl.score += 3;
        player.send({.id = kActivity,
                     .recog = kBrawlStanding,
                     .param2 = brawl.score,
                     .param3 = brawl.score > kRivalScore ? 1 : 2});
    } else if (request.recog == kBrawlRanking) {
        player.send(
            {.id = kActivity, .recog = kBrawlRanking, .body = ranking(player.role().name, brawl.score)});
    } else if (request.recog == kBrawl && request.param1 == kGiveUpBrawl) {
        endBrawl(player);
        player.send({.id = kActivity, .recog = kBrawl, .param1 = kGiveUpBrawl});
    }
}

}  // namespace standin
