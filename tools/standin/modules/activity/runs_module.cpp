#include "standin/modules/activity/runs_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "standin/modules/activity/activity_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"
#include "standin/server/script.h"

namespace standin {
namespace {

enum MessageId { kScriptEvent = 942, kScriptAnswer = 5285 };
enum Module {
    kNone = 0,
    kDemonRealm = 1,
    kTownRun = 2,
    kChallenge = 200,
    kPrompt = 500,
    kDreamLand = 1500,
    kGolemHalls = 1600,
    kFrostCastle = 1700,
};
enum RunEvent { kGoal = 0, kCount = 1, kOver = 2, kResult = 3, kRewardTaken = 4 };
enum DreamEvent { kDreamKills = 1, kDreamResult = 2 };
enum ChallengeEvent {
    kStage = 1,
    kStageResult = 2,
    kChallengeOver = 3,
    kFinalResult = 4,
    kResetBox = 5,
    kClearAllBox = 6,
    kClearAllResult = 7,
    kLine = 50,
    kChallengeLeft = 60,
};
enum ChallengeAnswer { kLeaveChallenge = 1, kNextStage = 2, kClearAll = 3, kResetStage = 4 };
enum ResetBoxKind { kAsk = 0, kTell = 1 };  // Param2 of kResetBox: the confirm box, or a system line
enum PromptKind { kEnterInstance = 1 };
constexpr int kTownInstance = 2;

constexpr int kRunSeconds = 300;
constexpr int kKillsToWin = 5;
constexpr int kDreamTotal = 20;
constexpr int kDreamSeconds = 600;
constexpr int kStageSeconds = 100;
constexpr int kStages = 13;
constexpr int kContinueSeconds = 5;
// The VIP level from which the challenge goes on to the next stage by itself; the ready-made hero has it.
constexpr int kAutoContinueVip = 3;
// What a run brings, and the ingots that take it twice and three times.
constexpr std::pair<int, int> kRunRewards[] = {{kWhetstone, 3}, {kHealingPotion, 2}};
constexpr int kTakingPrices[] = {0, 150, 300};
// What a cleared stage brings, and clearing them all at once.
constexpr std::pair<int, int> kStageRewards[] = {{kWhetstone, 2}, {kHealingPotion, 1}};
// The ingots of another try at a stage and of clearing all stages, as the client names them to the platform's
// payment: a try costs 90 where the entry window's reset figure is 2 and 120 otherwise, and the stand-in's is
// 50.
constexpr int kResetPrice = 120;
constexpr int kClearAllPrice = 20;
// The experience that each of the dream land's kills brings.
constexpr int kDreamKillExperience = 150;

// One of the four runs that share a design.
struct Run {
    int module = kNone;
    int kills = 0;
    float secondsLeft = 0;
    bool resultSent = false;
    bool inCave = false;  // a sweep stays in town
};

struct DreamHunt {
    bool on = false;
    int kills = 0;
    float seconds = 0;
    bool resultSent = false;  // and its experience given
};

struct Challenge {
    bool on = false;
    int stage = 1;
    float secondsLeft = 0;  // of the stage; 0 while none is fought
};

// The script channel's address of a run: (100, 1) and (100, 2) for the demon realm and the town run.
Message runEvent(int module, int subType, std::string body) {
    const bool sharesHundred = module == kDemonRealm || module == kTownRun;
    return {.id = kScriptEvent,
            .recog = sharesHundred ? 100 : module,
            .param1 = sharesHundred ? module : 0,
            .param2 = subType,
            .body = std::move(body)};
}

std::string goalBody(int module, int kills) {
    if (module == kTownRun) return fmt::format("0#{}", kRunSeconds);
    if (module == kDemonRealm) return fmt::format("0#{}#{}#{}", kills, kKillsToWin, kRunSeconds);
    return fmt::format("1#{}#{}", kills, kRunSeconds);
}

// "Whetstone#3#Healing Potion#2|0,150,300"
std::string runResult(const Player& player) {
    const ItemTypes& types = *player.state<Belongings>().types;
    std::vector<std::string> rewards;
    for (const auto& [type, count] : kRunRewards)
        rewards.push_back(fmt::format("{}#{}", types.find(type)->name, count));
    return fmt::format("{}|{}", fmt::join(rewards, "#"), fmt::join(kTakingPrices, ","));
}

// The first, second and third way of taking the rewards: once, or twice or three times for ingots. False,
// with nothing given, when the ingots are short.
bool takeRewards(Player& player, int times) {
    const int price = kTakingPrices[times - 1];
    Stats& stats = player.state<Stats>();
    if (stats.ingots < price) {
        player.send(
            script::notice(fmt::format("Taking the rewards {} times costs {} ingots.", times, price)));
        return false;
    }
    stats.ingots -= price;
    if (price > 0) sendMoney(player);
    Inventory inventory(player);
    for (const auto& [type, count] : kRunRewards) inventory.give(type, count * times);
    return true;
}

// The dream land's result, "kills:seconds:experience", and the experience that it shows; once a hunt.
void sendDreamResult(Player& player, DreamHunt& dream, int seconds) {
    if (dream.resultSent) return;
    dream.resultSent = true;
    const int experience = dream.kills * kDreamKillExperience;
    player.send({.id = kScriptEvent,
                 .recog = kDreamLand,
                 .param1 = kDreamResult,
                 .body = fmt::format("{}:{}:{}", dream.kills, seconds, experience)});
    gainExperience(player, experience);
}

// The boss of stage n: "n;Stage Boss n;level;seconds".
std::string stageBody(int stage) {
    return fmt::format("{};Stage Boss {};{};{}", stage, stage, 20 + stage * 5, kStageSeconds);
}

void sendChallenge(Player& player, int event, std::string body, int param2 = kAsk) {
    player.send({.id = kScriptEvent,
                 .recog = kChallenge,
                 .param1 = event,
                 .param2 = param2,
                 .body = std::move(body)});
}

// The confirm box of another try, whose text names its price.
void offerReset(Player& player, std::string_view text) {
    sendChallenge(player, kResetBox, fmt::format(fmt::runtime(text), kResetPrice));
}

// Takes the price, or tells in a system line what it is and takes nothing.
bool pay(Player& player, int price, std::string_view what) {
    Stats& stats = player.state<Stats>();
    if (stats.ingots < price) {
        sendChallenge(player, kLine, fmt::format("{} costs {} ingots.", what, price));
        return false;
    }
    stats.ingots -= price;
    sendMoney(player);
    return true;
}

// A stage's, the last stage's or the clear-all result, whose rewards "Whetstone=2;Healing Potion=1" (followed
// by `tail`) go into the bag as it is sent. A type that the item table lacks is neither listed nor given.
void sendStageResult(Player& player, int event, std::string_view tail = {}) {
    const ItemTypes* types = player.state<Belongings>().types;
    std::vector<std::string> rewards;
    std::vector<std::pair<int, int>> given;
    for (const auto& [type, count] : kStageRewards) {
        const ItemType* known = types ? types->find(type) : nullptr;
        if (!known) continue;
        rewards.push_back(fmt::format("{}={}", known->name, count));
        given.emplace_back(type, count);
    }
    sendChallenge(player, event, fmt::format("{}{}", fmt::join(rewards, ";"), tail));
    Inventory inventory(player);
    for (const auto& [type, count] : given) inventory.give(type, count);
}

}  // namespace

RunsModule::RunsModule(Realm& realm) : Module(realm) {
    realm.module<CombatModule>().onKill([this](Player& player, const Actor&) { countKill(player); });
    // A hero who walks or is carried out of the cave by other means than the run's own answers has left it.
    realm.module<WorldModule>().onArrival([](Player& player) {
        Run& run = player.state<Run>();
        if (!run.inCave || Scene(player).map().code == kCave) return;
        player.send(runEvent(run.module, kOver, "0"));
        run = {};
    });
    on(kScriptAnswer, &RunsModule::answer);
    command("run",
            "demon|town|zgjd|bscl|dream|trial: starts a run (town: after the enter-instance prompt); kill: "
            "counts a kill",
            [this](Player& player, const base::Fields& words) {
                const std::string_view kind = words[0];
                if (kind == "kill") return countKill(player);
                if (kind == "town") {
                    player.send({.id = kScriptEvent,
                                 .recog = kPrompt,
                                 .param1 = kTownInstance,
                                 .param3 = kEnterInstance,
                                 .body = "0"});
                    return;
                }
                const std::string_view label = kind == "demon" ? "fmmj" : kind == "trial" ? "hlsy" : kind;
                enter(player, label, 1, false);
            });
    command("trial",
            fmt::format(
                "reset|clear|cleared|line: the staged challenge's reset box (a try for {} ingots), clear-all "
                "box ({} ingots) and result, a line",
                kResetPrice, kClearAllPrice),
            [](Player& player, const base::Fields& words) {
                const std::string_view what = words[0];
                if (what == "reset") offerReset(player, "Buy another try at this stage for {} ingots?");
                if (what == "clear")
                    sendChallenge(player, kClearAllBox,
                                  fmt::format("Clear every stage at once for {} ingots?", kClearAllPrice));
                if (what == "cleared") sendStageResult(player, kClearAllResult);
                if (what == "line") sendChallenge(player, kLine, "The challenge halls close at midnight.");
            });
}

void RunsModule::enter(Player& player, std::string_view label, int difficulty, bool sweep) {
    auto& world = realm().module<WorldModule>();
    const Map* cave = world.findMap(kCave);
    if (label == "dream") {
        player.state<DreamHunt>() = {.on = true};
        if (cave) world.teleport(player, *cave, cave->start);
        player.send({.id = kScriptEvent,
                     .recog = kDreamLand,
                     .param1 = kDreamKills,
                     .body = fmt::format("{}:0:{}", cave ? cave->name : kCave, kDreamTotal)});
        return;
    }
    if (label == "hlsy") {
        Challenge& challenge = player.state<Challenge>();
        challenge = {.on = true, .stage = std::clamp(difficulty, 1, kStages), .secondsLeft = kStageSeconds};
        if (cave) world.teleport(player, *cave, cave->start);
        sendChallenge(player, kStage, stageBody(challenge.stage));
        return;
    }
    const int module = label == "fmmj"   ? kDemonRealm
                       : label == "town" ? kTownRun
                       : label == "zgjd" ? kGolemHalls
                       : label == "bscl" ? kFrostCastle
                                         : kNone;
    if (module == kNone) return;
    Run& run = player.state<Run>();
    // One run at a time: a run begun over another ends that one, or its panel could never be left.
    if (run.module != kNone && run.module != module) player.send(runEvent(run.module, kOver, "0"));
    run = {.module = module, .secondsLeft = kRunSeconds};
    if (sweep) {
        run.resultSent = true;
        run.secondsLeft = 0;
        player.send(runEvent(module, kResult, runResult(player)));
        return;
    }
    run.inCave = true;
    if (cave) world.teleport(player, *cave, cave->start);
    player.send(runEvent(module, kGoal, goalBody(module, 0)));
}

void RunsModule::countKill(Player& player) {
    const auto caveName = [this] {
        const Map* cave = realm().module<WorldModule>().findMap(kCave);
        return cave ? cave->name : std::string(kCave);
    };
    Run& run = player.state<Run>();
    if (run.module != kNone && run.module != kTownRun && !run.resultSent) {
        player.send(runEvent(run.module, kCount, std::to_string(++run.kills)));
        if (run.kills >= kKillsToWin) {
            run.resultSent = true;
            player.send(runEvent(run.module, kResult, runResult(player)));
        }
    }
    DreamHunt& dream = player.state<DreamHunt>();
    if (dream.on && dream.kills < kDreamTotal) {
        ++dream.kills;
        player.send({.id = kScriptEvent,
                     .recog = kDreamLand,
                     .param1 = kDreamKills,
                     .body = fmt::format("{}:{}:{}", caveName(), dream.kills, kDreamTotal)});
        if (dream.kills == kDreamTotal) sendDreamResult(player, dream, static_cast<int>(dream.seconds));
    }
    Challenge& challenge = player.state<Challenge>();
    if (challenge.on && challenge.secondsLeft > 0) {
        challenge.secondsLeft = 0;
        realm().module<ActivityModule>().noteStageCleared(player, challenge.stage);
        if (challenge.stage >= kStages) {
            sendStageResult(player, kFinalResult);
        } else {
            sendStageResult(player, kStageResult, fmt::format("#{}#{}", kAutoContinueVip, kContinueSeconds));
        }
    }
}

void RunsModule::tick(Player& player, float seconds) {
    Run& run = player.state<Run>();
    if (run.module != kNone && run.secondsLeft > 0) {
        run.secondsLeft -= seconds;
        if (run.secondsLeft <= 0 && !run.resultSent) {
            run.resultSent = true;
            player.send(runEvent(run.module, kResult, runResult(player)));
        }
    }
    DreamHunt& dream = player.state<DreamHunt>();
    if (dream.on) {
        const bool wasOn = dream.seconds < kDreamSeconds;
        dream.seconds += seconds;
        if (wasOn && dream.seconds >= kDreamSeconds && dream.kills < kDreamTotal)
            sendDreamResult(player, dream, kDreamSeconds);
    }
    Challenge& challenge = player.state<Challenge>();
    if (challenge.on && challenge.secondsLeft > 0) {
        challenge.secondsLeft -= seconds;
        // A stage lost to the clock may be bought again.
        if (challenge.secondsLeft <= 0)
            offerReset(player, "The stage is lost. Buy another try for {} ingots?");
    }
}

void RunsModule::answer(Player& player, const Request& request) {
    auto& world = realm().module<WorldModule>();
    const auto toTown = [&] {
        if (const Map* town = world.findMap(standin::kTown)) world.teleport(player, *town, town->start);
    };
    if (request.recog == kPrompt) {
        if (request.param1 == kTownInstance) enter(player, "town", 1, false);
        return;
    }
    if (request.recog == kDreamLand) {
        DreamHunt& dream = player.state<DreamHunt>();
        if (!dream.on) return;
        dream = {};
        toTown();
        return;
    }
    if (request.recog == kChallenge) {
        Challenge& challenge = player.state<Challenge>();
        if (!challenge.on) return;
        switch (request.param1) {
            case kLeaveChallenge:
                sendChallenge(player,
                              challenge.stage >= kStages && challenge.secondsLeft <= 0 ? kChallengeLeft
                                                                                       : kChallengeOver,
                              "0");
                challenge = {};
                toTown();
                break;
            case kNextStage:
                ++challenge.stage;
                challenge.secondsLeft = kStageSeconds;
                sendChallenge(player, kStage, stageBody(challenge.stage));
                break;
            case kClearAll:
                if (!pay(player, kClearAllPrice, "Clearing every stage")) break;
                sendStageResult(player, kClearAllResult);
                challenge = {};
                toTown();
                break;
            case kResetStage:
                if (!pay(player, kResetPrice, "Another try at the stage")) break;
                sendChallenge(player, kResetBox, "The stage begins again.", kTell);
                challenge.secondsLeft = kStageSeconds;
                sendChallenge(player, kStage, stageBody(challenge.stage));
                break;
            default:
                break;
        }
        return;
    }
    Run& run = player.state<Run>();
    if (run.module == kNone || request.recog != run.module) return;
    if (request.param1 >= 1 && request.param1 <= 3) {
        // The result window stays while the ingots are short.
        if (run.resultSent && !takeRewards(player, request.param1)) return;
        player.send(runEvent(run.module, kRewardTaken, "0"));
    }
    player.send(runEvent(run.module, kOver, "0"));
    const bool inCave = run.inCave;
    run = {};
    if (inCave) toTown();
}

}  // namespace standin
