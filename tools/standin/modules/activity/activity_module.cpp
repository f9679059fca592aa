#include "standin/modules/activity/activity_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <map>

#include "base/bytes.h"
#include "standin/modules/activity/escort_module.h"
#include "standin/modules/activity/runs_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/guides/tracker_module.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/social/townsfolk.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/scene.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum MessageId {
    kRankRequest = 1091,
    kRanking = 865,
    kOwnRank = 6102,
    kActivity = 5187,
    kArenaConditions = 6116,
    kBossRequest = 5283,
    kBossList = 6119,
    kPush = 953,
    kSiege = 9010,
    kKingdomWar = 6123,
    kBubble = 5273,
    kBubbleState = 3200,
    kBubbleResumed = 3201,
    kAutoFind = 20101,
    kNpcText = 643,
    kNpcToTalkTo = 831,
    kNpcShow = 1011,
    kScriptEvent = 942,
};
enum Subject { kDaily = 0, kTimed = 1, kTask = 20, kCampStanding = 102, kCampRanking = 103 };
enum TaskAnswer { kDescription = 0, kBox = 1, kJoin = 2 };
enum BubbleRequest { kBubbleBegin = 1, kBubbleEnd = 2 };
constexpr int kPushedBosses = 1;
constexpr int kArena = 13;
constexpr int kBrawl = 10;
constexpr int kEscort = 4;
constexpr int kBrawlSeconds = 615;
constexpr int kExpEveryTenSeconds = 7;  // for a level that the client's table lacks

constexpr int kEscortsADay = 3;

// id;tab;-;-;level;name;-;open;state text;total;done;action; the escorts done today fill the "{}".
constexpr const char* kDailyList =
    "0;0;0;0;1;Daily Progress;0;0;-;100;0;0*4;0;0;0;10;Caravan Escort;0;1;-;3;{};1*"
    "2;0;0;0;10;Guild Raid;0;1;-;1;0;0*18;0;0;0;10;Guild Service;0;1;-;1;0;0*5;0;0;0;80;Tower "
    "Trial;0;0;-;5;0;0";

// A timed activity, open on its days from its hour for its minutes by the realm's calendar.
struct Timed {
    int id;
    int level;
    const char* name;
    const char* when;  // the list's text while it is closed, and the description's time
    int days;          // bits by weekday, Sunday the lowest; 0 for every day
    int hour;
    int minutes;  // 24 * 60 for all day
    int action;
};

constexpr int kSunday = 1 << 0, kFriday = 1 << 5, kSaturday = 1 << 6;
constexpr int kAllDay = 24 * 60;
// The client opens this tab on the guild boss, so it is listed; each of the guild's bosses keeps the hour
// that the master sets, so the row itself is never open. The arena's sign-ups keep their own conditions.
constexpr Timed kTimedActivities[] = {
    {9, 10, "Guild Boss", "At the master's hours", 0, 0, 0, 0},
    {10, 14, "Masked Brawl", "All day", 0, 0, kAllDay, 1},
    {13, 20, "Team Arena", "All day", 0, 0, kAllDay, 1},
    {16, 12, "Kingdom War", "Sat 20:00", kSaturday, 20, 60, 0},
    {14, 20, "Castle Hunt", "Sun 19:00", kSunday, 19, 60, 0},
    {15, 90, "Night Raid", "Fri 22:00", kFriday, 22, 60, 0},
};

constexpr size_t kWarRow = 3;

bool isOpen(const Timed& timed, const std::tm& now) {
    if (timed.days != 0 && (timed.days & (1 << now.tm_wday)) == 0) return false;
    const int minute = now.tm_hour * 60 + now.tm_min;
    return minute >= timed.hour * 60 && minute < timed.hour * 60 + timed.minutes;
}

std::string timedList(const std::tm& now) {
    std::vector<std::string> records;
    for (const Timed& timed : kTimedActivities) {
        const bool open = isOpen(timed, now);
        records.push_back(fmt::format("{};1;0;0;{};{};0;{:d};{};1;0;{}", timed.id, timed.level, timed.name,
                                      open, open ? "Open now" : timed.when, timed.action));
    }
    return fmt::format("{}", fmt::join(records, "*"));
}

// Minutes until the kingdom war next opens, from the calendar's minute on.
int minutesToKingdomWar(const std::tm& now) {
    constexpr Timed war = kTimedActivities[kWarRow];
    const int minuteOfWeek = (now.tm_wday * 24 + now.tm_hour) * 60 + now.tm_min;
    // The war opens on one day of the week.
    constexpr int kWeek = 7 * 24 * 60, kOpening = (std::countr_zero(unsigned(war.days)) * 24 + war.hour) * 60;
    return ((kOpening - minuteOfWeek) % kWeek + kWeek) % kWeek;
}

struct Gift {
    int type;
    int count;
};
struct Progress {
    int required;
    std::vector<Gift> rewards;
};
const std::array<Progress, 4> kProgress{{{20, {{kGoldCoins, 20000}, {kBoundIngots, 10}}},
                                         {40, {{kCrystal, 1}}},
                                         {60, {{kHonourToken, 3}}},
                                         {100, {{kRoyalElixir, 1}, {kWhetstone, 2}}}}};

// The steps of the day's activity points whose rewards the role has taken.
struct ProgressTaken {
    std::bitset<kProgress.size()> steps;
};

// id*time*level*count*lines*rewards*available*consume count*consume text
std::string description(int id, int escortsDone) {
    switch (id) {
        case 2:
            return "2*All day*10*1*Raid the goblin camp with your guild.#Each member's kills count for all."
                   "*41:2;17:1*1*1*-1";
        case kEscort:
            return fmt::format(
                "4*All day*10*{}*Escort a cart to the Fields.#Robbers lie in wait on the "
                "road.*1:5;2:2;17:2*1*2*-1",
                std::max(kEscortsADay - escortsDone, 0));
        case 5:
            return "5*All day*80*5*Climb the tower, a floor a fight.#Each floor is harder than the last."
                   "*41:3;42:1*1*5*-1";
        case 9:
            return "9*At the master's hours*10*1*The guild's bosses rise at the hours its master sets.#Fight "
                   "them on the "
                   "guild's boss page while one is open.*53:1;41:2*1*1*1";
        case kBrawl:
            return "10*All day*14*1*Everyone wears the same mask.#Each kill scores a "
                   "point.*3:2;4:1*1*1*1";
        case kArena:
            // Lines 2 and 5 take the fights a day and the team size of the sign-up conditions below.
            return "13*-*20*1*Teams meet in the arena.#Sign up with your team."
                   "#Up to %d fights a day, in teams of %d.#Win to climb.#Rewards every week."
                   "#Each of the %d fights counts for the week.*5:2*0*0*0";
        case 14:
            return "14*Sun 19:00*20*1*Hunt the beasts of the castle grounds.#The first to the keep wins."
                   "*5:2;41:1*1*1*1";
        case 15:
            return "15*Fri 22:00*90*1*The night's raid is for the strongest.#Bring a full "
                   "team.*16:1;42:2*1*1*1";
        case 16:
            return "16*Sat 20:00*12*1*Guilds fight for the kingdom.#The holders rule for a week."
                   "*5:3;16:1*1*0*0";
        case 18:
            return "18*All day*10*1*Serve your guild with a donation.#Each gift raises its funds and your "
                   "merit.*41:1*1*1*-1";
    }
    return fmt::format("{}*All day*10*1*An activity of the realm.*1:1*1*1*1", id);
}

std::string progressText(const ProgressTaken& taken) {
    std::vector<std::string> records;
    for (size_t index = 0; index < kProgress.size(); ++index) {
        std::vector<std::string> gifts;
        for (const Gift& gift : kProgress[index].rewards)
            gifts.push_back(fmt::format("{}:{}", gift.type, gift.count));
        records.push_back(fmt::format("{};{};{:d}", kProgress[index].required, fmt::join(gifts, "#"),
                                      taken.steps.test(index)));
    }
    return fmt::format("{}", fmt::join(records, "*"));
}

// Pays a step that the role's points have reached and that it has not taken yet; false, with nothing given,
// otherwise or when the bag has not a free slot for each of its gifts.
bool takeProgressReward(Player& player, int step) {
    if (step < 0 || step >= static_cast<int>(kProgress.size())) return false;
    auto& taken = player.state<ProgressTaken>().steps;
    const Progress& reward = kProgress[step];
    if (taken.test(step) || player.state<Stats>().activityPoints < reward.required) return false;
    Inventory inventory(player);
    if (inventory.freeSlots() < std::ssize(reward.rewards)) return false;
    for (const Gift& gift : reward.rewards) inventory.give(gift.type, gift.count);
    taken.set(step);
    return true;
}

// --- Camp battle

// The role's score among its rivals'; the tracker and the ranking read the same standings.
constexpr int kCampScore = 120;
constexpr std::array<std::pair<const char*, int>, 2> kCampRivals{{{"Garrick", 150}, {"Orla", 90}}};

std::vector<std::pair<std::string, int>> campStandings(const Player& player) {
    std::vector<std::pair<std::string, int>> standings{{player.role().name, kCampScore}};
    for (const auto& [name, score] : kCampRivals) standings.emplace_back(name, score);
    std::ranges::stable_sort(standings, std::greater{}, &std::pair<std::string, int>::second);
    return standings;
}

void sendCampStanding(Player& player) {
    const auto standings = campStandings(player);
    const auto own = std::ranges::find(standings, player.role().name, &std::pair<std::string, int>::first);
    player.send({.id = kActivity,
                 .recog = kCampStanding,
                 .param2 = own->second,
                 .param3 = static_cast<int>(own - standings.begin()) + 1});
}

void sendCampRanking(Player& player) {
    std::vector<std::string> rows;
    for (const auto& [name, score] : campStandings(player))
        rows.push_back(fmt::format("{}/{}/{}", rows.size() + 1, name, score));
    player.send({.id = kActivity, .recog = kCampRanking, .body = fmt::format("{}", fmt::join(rows, "#"))});
}

// --- Field bosses

struct Boss {
    int id;
    const char* name;
    const char* map;
    const char* description;
    const char* drops;
    int level;
    int monster;
    int respawnSeconds;  // 0: alive
    Cell cell;
    int downSeconds;  // after it is slain
};

struct Bosses {
    std::array<float, 4> respawn{0, 45, 3725, 1500};
};

constexpr std::array<Boss, 4> kFieldBosses{{
    {1,
     "Goblin Chief",
     kFields,
     "Leads the goblins of the meadow.",
     "Healing Potion#Iron Sword",
     20,
     5,
     0,
     {63, 61},
     300},
    {2, "Minotaur", kCave, "Roams the deep cave.", "Knight Sword#Mana Potion", 60, 8, 45, {36, 14}, 900},
    {3, "Wyvern", kFields, "Circles above the fields.", "Knight Armour", 45, 9, 3725, {47, 22}, 3725},
    {4, "Frost Wyrm1", "C003", "Rarely seen, never tamed.", "Healing Potion", 50, 11, 1500, {20, 30}, 1500},
}};

std::string bossRecord(const Boss& boss, int respawn) {
    base::ByteWriter record;
    record.i32(boss.id).u8(0).text(boss.name, 31).text(boss.map, 11).text(boss.description, 101);
    record.text(boss.drops, 100).u8(respawn == 0).u8(0).u16(boss.level).u16(boss.monster).zeros(2);
    record.u32(respawn).u16(boss.cell.x).u16(boss.cell.y).u16(180).u16(180);
    return record.str();
}

void sendBosses(Player& player) {
    const auto& left = player.state<Bosses>().respawn;
    std::vector<std::string> records;
    for (size_t index = 0; index < kFieldBosses.size(); ++index)
        records.push_back(bossRecord(kFieldBosses[index], static_cast<int>(left[index] + 0.999f)));
    player.send({.id = kBossList, .records = std::move(records)});
}

// A slain field boss stays away, its herd too, until its time to rise again; the list counts that down.
void noteBossSlain(Player& player, const Actor& monster) {
    const std::string_view map = Scene(player).map().code;
    for (size_t index = 0; index < kFieldBosses.size(); ++index) {
        const Boss& boss = kFieldBosses[index];
        float& left = player.state<Bosses>().respawn[index];
        if (monster.name != boss.name || map != boss.map || left > 0) continue;
        left = static_cast<float>(boss.downSeconds);
        player.state<HeldBack>().monsters.emplace(boss.map, monster.name);
    }
}

// The risen boss stands again at its place when the role is on its map.
void raiseBoss(Player& player, const Boss& boss) {
    auto& held = player.state<HeldBack>().monsters;
    if (held.erase(std::pair<std::string, std::string>(boss.map, boss.name)) == 0) return;
    Scene scene(player);
    const Species* species = findSpecies(boss.name);
    if (!species || scene.map().code != boss.map) return;
    Actor risen = makeMonster(*species, boss.cell);
    risen.cell = scene.freeCellNear(boss.cell);
    scene.add(risen);
}

// --- Battlefield

// The dozen ahead of the role, as the table of townsfolk has them.
constexpr std::array kFighters{"Brannoc", "Garrick", "Kestrel", "Isolde", "Orla",   "Dunstan",
                               "Sigrid",  "Maren",   "Lorcan",  "Elowen", "Quilla", "Rowan"};

struct Standing {
    int score = 0;
};

std::string rankRecord(int rank, const std::string& name, const std::string& guild, int score) {
    return base::ByteWriter().u8(rank).u8(0).text(name, 31).text(guild, 31).i32(score).str();
}

void sendRanking(Player& player) {
    std::vector<std::string> records;
    for (size_t index = 0; index < kFighters.size(); ++index)
        records.push_back(rankRecord(static_cast<int>(index) + 1, kFighters[index],
                                     std::string(findTownsman(kFighters[index])->guild),
                                     500 - static_cast<int>(index) * 30));
    records.push_back(rankRecord(0, player.role().name, "", player.state<Standing>().score));
    player.send({.id = kRanking, .records = std::move(records)});
}

// A kill on the battlefield is worth battle money and points.
constexpr int kMoneyAKill = 10;
constexpr int kPointsAKill = 15;

void noteKill(Player& player) {
    // The brawl has the battlefield's ground and scores its kills itself.
    if (Scene(player).map().code != kBattlefield || TrackerModule::inBrawl(player)) return;
    player.state<Stats>().battleMoney += kMoneyAKill;
    sendMoney(player);
    int& score = player.state<Standing>().score;
    score += kPointsAKill;
    // Ahead of the dozen as soon as the score passes theirs.
    int rank = 1;
    for (size_t index = 0; index < kFighters.size(); ++index)
        rank += 500 - static_cast<int>(index) * 30 > score ? 1 : 0;
    player.send({.id = kOwnRank, .recog = score, .param1 = rank});
}

// --- Kingdom war

// The war's state by its names: 1 sign-up, 2 under way.
enum WarState { kSigningUp = 1, kUnderWay = 2 };
constexpr int kWarGuilds = 4;

// Ironhold holds the kingdom; its master stands in the middle.
void sendKingdomWar(Player& player, const std::tm& now) {
    base::ByteWriter body;
    constexpr std::array kFigures{"Seraphine", "Brannoc", "Brenna"};
    // Sex, then the cloth in the top byte and the weapon in bits 8 to 15; the wing in bits 16 to 23.
    const std::array<std::array<int, 2>, 3> looks{
        {{3 << 24 | 2 << 8, 1 << 16}, {2 << 24 | 1 << 8, 0}, {1 << 24 | 3 << 8, 0}}};
    for (size_t place = 0; place < kFigures.size(); ++place)
        body.i32(findTownsman(kFigures[place])->sex).i32(looks[place][0]).i32(looks[place][1]);
    const bool open = isOpen(kTimedActivities[kWarRow], now);
    body.u8(0).text(fmt::format("{}/{}", findTownsman(kFigures[0])->guild, fmt::join(kFigures, "/")), 81);
    body.text(fmt::format("{}/{}/{}", open ? 0 : minutesToKingdomWar(now), open ? kUnderWay : kSigningUp,
                          kWarGuilds),
              22);
    player.send({.id = kKingdomWar, .body = body.str()});
}

// --- Activity NPCs' show data, by kind

enum NpcKind { kZmg = 1, kHlsy = 2, kFmmj = 3, kSiegeInfo = 4, kDreamLand = 5, kZgjd = 6, kBscl = 7 };
constexpr int kShowFromScript = 999, kShowFromScriptToo = 1000;

// "{0}" is a required level five above the hero's, so that one difficulty stays locked at any level; "{1}"
// the hunt seals that the hero has.
constexpr const char* kNpcShowData[] = {
    "",
    // Zmg: hunt seals, of which the ready-made hero has enough for the first two difficulties.
    "Easy;Goblin Chief;20;1;5;180;180;17;1;{1};Gold Coins=5#Healing Potion=2;zmg;It leads the goblins of the "
    "meadow.$"
    "Normal;Wyvern;45;20;9;160;160;17;2;{1};Gold Coins=9#Iron Sword=1;zmg;It rules the sky above the fields.$"
    "Hard;Minotaur;60;{0};8;150;150;17;5;{1};Gold Coins=20;zmg;The beast of the deep cave.",
    "",  // the staged challenge answers from its progress
    // Fmmj: one difficulty locked by level, one with no entries left.
    "1;Imp;20;1;5;180;180;3;Imps swarm the lower realm.;Gold Coins=3#Healing Potion=1;10;fmmj$"
    "2;Fire Demon;40;10;8;160;160;0;Its flames never die.;Gold Coins=6;20;fmmj$"
    "3;Demon Lord;70;{0};9;150;150;1;The lord of the realm.;Gold Coins=12#Iron Sword=1;30;fmmj",
    "",
    // DreamLand: a cost panel and state texts.
    "Ogre King:30:5:180:180:The king of the ogres.:0:Gold Coins|Healing Potion;"
    "Night Mare:40:8:160:160:It walks in dreams.:Beaten today:Gold Coins;"
    "Sleep Lord:55:9:150:150:Who wakes him stays.:Locked:Iron Sword&20000:50&dream",
    // Zgjd and Bscl: the team instances' own field order.
    "1;1;Stone Golem;20;5;180;180;A golem of the old guard.;Gold Coins/Healing Potion;10;2;zgjd$"
    "2;10;Iron Golem;40;8;160;160;Forged for war.;Gold Coins;20;0;zgjd$"
    "3;{0};Golem King;70;9;150;150;The first of them all.;Iron Sword;30;1;zgjd",
    "1;1;Frost Witch;20;5;180;180;Cold as her castle.;Gold Coins;10;2;bscl$"
    "2;10;Ice Queen;40;8;160;160;She never smiles.;Gold Coins/Iron Sword;20;0;bscl$"
    "3;{0};Winter King;70;9;150;150;Ruler of the snow.;Iron Sword;30;1;bscl",
};

// Where Zmg's entry sends the hero: next to the boss of the chosen difficulty.
struct Lair {
    const char* map;
    Cell cell;
};
constexpr Lair kZmgLairs[] = {{kFields, {61, 61}}, {kFields, {45, 22}}, {kCave, {34, 14}}};
// The hunt seals that each difficulty's entry takes.
constexpr int kZmgSeals[] = {1, 2, 5};

// The staged challenge's progress: a stage cleared in a run or skipped moves it on, resetting starts again.
// The ready-made role has climbed two stages; a new one starts at the first.
constexpr int kTrialStages = 13;
struct Trial {
    int stage = 0;  // the next to fight; 0 until the role first comes
    int best = 0;   // the most stages that a run has cleared
};

std::string trialData(const Trial& trial) {
    const int stage = trial.stage;
    static constexpr const char* kNames[] = {
        "Rat King",  "Bone Guard", "Mud Troll", "Ash Hound", "Grave Lord", "Sand Wyrm", "Iron Ogre",
        "Storm Hag", "Pale Rider", "Fire Ant",  "Frost Ant", "Night Owl",  "Tower Lord"};
    std::string stages;
    for (int number = 1; number <= kTrialStages; ++number) {
        const int state = number < stage ? 2 : number == stage ? 1 : 0;
        stages +=
            fmt::format("{}#{}#0#{}#{}$", number, kNames[number - 1], std::array{5, 8, 9}[number % 3], state);
    }
    return fmt::format("{};{};{};50;{};1;{};hlsy", stage - 1, trial.best, stages, stage > 1 ? 1 : 0,
                       stage < kTrialStages ? 1 : 0);
}

std::string showData(Player& player, int kind) {
    if (kind == kHlsy) return trialData(player.state<Trial>());
    if (kind < kZmg || kind > kBscl || kind == kSiegeInfo) return "";
    return fmt::format(fmt::runtime(kNpcShowData[kind]), player.role().level + 5,
                       Inventory(player).count(kHuntSeal));
}

// Some activity NPCs answer on the connection's road, the others through the script channel.
void sendShowData(Player& player, int kind) {
    const std::string body = showData(player, kind);
    if (kind == kFmmj || kind == kDreamLand)
        return player.send({.id = kScriptEvent, .recog = kShowFromScript, .param1 = kind, .body = body});
    if (kind == kZgjd || kind == kBscl)
        return player.send({.id = kScriptEvent, .recog = kShowFromScriptToo, .param1 = kind, .body = body});
    player.send({.id = kNpcShow, .param1 = kind, .body = body});
}

const Npc& herald() {
    return *std::ranges::find(npcs(), kHerald, &Npc::id);
}

// --- Bubble time

struct Bubble {
    bool running = false;
    float seconds = 0;
};

}  // namespace

ActivityModule::ActivityModule(Realm& realm) : Module(realm) {
    on(kActivity, &ActivityModule::answerActivity);
    realm.module<CombatModule>().onKill([](Player& player, const Actor& monster) {
        noteKill(player);
        noteBossSlain(player, monster);
    });
    on(kRankRequest, [](Player& player, const Request&) { sendRanking(player); });
    on(kBossRequest, [](Player& player, const Request&) { sendBosses(player); });
    on(kSiege, [this](Player& player, const Request&) { sendKingdomWar(player, this->realm().today()); });
    // Bubble time earns, every ten seconds, what the client's table gives the role's level, as its panel
    // counts.
    std::map<int, int> expEveryTenSeconds;
    const std::string table = realm.readResource("android/zhcn/data_config/player_exp.txt").value_or("");
    for (const std::string_view line : base::tokens(table, "\r\n")) {
        const base::Fields row = base::split(line, ',');
        if (!line.starts_with("//")) expEveryTenSeconds[row.number(0)] = row.number(1);
    }
    on(kBubble, [expEveryTenSeconds](Player& player, const Request& request) {
        if (Scene(player).map().code != kTown) return;
        Bubble& bubble = player.state<Bubble>();
        if (request.recog == kBubbleBegin) {
            bubble = {.running = true};
            player.send({.id = kBubbleState, .recog = kBubbleBegin});
        } else if (request.recog == kBubbleEnd && bubble.running) {
            const int seconds = static_cast<int>(bubble.seconds);
            const auto each = expEveryTenSeconds.find(player.role().level);
            bubble = {};
            player.send({.id = kBubbleState,
                         .recog = kBubbleEnd,
                         .param1 = seconds / 600,
                         .param2 = seconds / 10 *
                                   (each == expEveryTenSeconds.end() ? kExpEveryTenSeconds : each->second)});
        }
    });
    command("camp", "opens the camp battle's tracker, whose ranking then answers",
            [](Player& player, const auto&) { sendCampStanding(player); });
    on(kNpcShow, [this](Player& player, const Request& request) {
        const base::Fields words = base::split(request.body, ',');
        const std::string label = words.text(0);
        if (label == "hlsy" && words.number(1) != 1) {
            Trial& trial = player.state<Trial>();
            trial.stage = words.number(1) == 2 ? std::min(trial.stage + 1, kTrialStages) : 1;
            return player.send({.id = kNpcShow, .param1 = 2, .body = trialData(trial)});
        }
        if (label == "zmg") {
            const size_t difficulty = static_cast<size_t>(words.number(1) - 1);
            if (difficulty >= std::size(kZmgLairs)) return;
            if (!Inventory(player).take(kHuntSeal, kZmgSeals[difficulty]))
                return player.send({.id = kNpcShow, .param1 = kZmg, .body = showData(player, kZmg)});
            const Lair& lair = kZmgLairs[difficulty];
            WorldModule& world = this->realm().module<WorldModule>();
            if (const Map* map = world.findMap(lair.map)) world.teleport(player, *map, lair.cell);
            return;
        }
        if (label == "@challenge") return sendShowData(player, words.number(1));
        if (label == "hlsy")
            return this->realm().module<RunsModule>().enter(player, label, player.state<Trial>().stage,
                                                            false);
        static constexpr std::string_view kRuns[] = {"fmmj", "dream", "zgjd", "bscl"};
        if (std::ranges::find(kRuns, label) != std::end(kRuns))
            this->realm().module<RunsModule>().enter(player, label, words.number(1), words.size() > 2);
    });
    command("npc", "KIND: an activity NPC's show data (1 to 7; 4 asks for the kingdom war)",
            [](Player& player, const base::Fields& words) {
                const int kind = words.number(0);
                if (kind < kZmg || kind > kBscl) return;
                player.send({.id = kNpcShow, .param1 = kind, .body = showData(player, kind)});
            });
    // Talking to an activity NPC brings its show data; the siege marshal's has the client ask for the war.
    const std::pair<NpcId, int> speakers[] = {
        {kHuntMaster, kZmg},   {kTowerWarden, kHlsy}, {kRealmGuard, kFmmj},       {kDreamSeer, kDreamLand},
        {kGolemKeeper, kZgjd}, {kFrostEnvoy, kBscl},  {kSiegeMarshal, kSiegeInfo}};
    for (const auto& [npc, kind] : speakers) {
        realm.module<NpcModule>().onTalk(npc, [kind](Player& player) {
            sendShowData(player, kind);
            return true;
        });
    }
    // The herald, to whom the center's other goes lead, opens any of the challenges kept round the square.
    realm.module<NpcModule>().onTalk(kHerald, [this](Player& player) {
        constexpr std::pair<const char*, int> kChallenges[] = {
            {"Demon Hunt", kZmg},       {"Tower Trial", kHlsy}, {"Demon Realm", kFmmj},
            {"Dream Land", kDreamLand}, {"Golem Halls", kZgjd}, {"Frost Castle", kBscl}};
        std::string links;
        for (const auto& [name, kind] : kChallenges) links += fmt::format("<{}@challenge,{}>", name, kind);
        player.send({.id = kNpcText,
                     .recog = kHerald,
                     .body = fmt::format("{}$Txt|{}|255|0|0$Txt|{}|255|0|0",
                                         this->realm().module<NpcModule>().nameOf(kHerald), herald().greeting,
                                         links)});
        return true;
    });
    command("bosses", "brings the next field boss back at once", [](Player& player, const auto&) {
        for (float& left : player.state<Bosses>().respawn) {
            if (left > 0) {
                left = 0.01f;
                break;
            }
        }
    });
    command("rank", "SCORE RANK: reports the own battlefield standing",
            [](Player& player, const base::Fields& words) {
                player.send({.id = kOwnRank, .recog = words.number(0), .param1 = words.number(1)});
            });
}

void ActivityModule::onEnter(Player& player) {
    if (Trial& trial = player.state<Trial>(); trial.stage == 0)
        trial = player.role().veteran ? Trial{.stage = 3, .best = 2} : Trial{.stage = 1};
    const Bubble& bubble = player.state<Bubble>();
    if (bubble.running) player.send({.id = kBubbleResumed, .recog = static_cast<int>(bubble.seconds)});
}

void ActivityModule::noteStageCleared(Player& player, int stage) {
    Trial& trial = player.state<Trial>();
    trial.stage = std::min(std::max(trial.stage, stage + 1), kTrialStages);
    trial.best = std::max(trial.best, stage);
}

void ActivityModule::tick(Player& player, float seconds) {
    Bubble& bubble = player.state<Bubble>();
    if (bubble.running) bubble.seconds += seconds;
    auto& left = player.state<Bosses>().respawn;
    for (size_t index = 0; index < left.size(); ++index) {
        if (left[index] <= 0) continue;
        left[index] -= seconds;
        if (left[index] > 0) continue;
        left[index] = 0;
        raiseBoss(player, kFieldBosses[index]);
        player.send({.id = kPush, .recog = kPushedBosses, .body = std::to_string(kFieldBosses[index].id)});
    }
}

void ActivityModule::answerActivity(Player& player, const Request& request) {
    if (request.recog == kDaily) {
        player.send({.id = kActivity,
                     .recog = kDaily,
                     .body = fmt::format(fmt::runtime(kDailyList), EscortModule::escortsDone(player))});
    }
    if (request.recog == kTimed)
        player.send({.id = kActivity, .recog = kTimed, .body = timedList(realm().today())});
    if (request.recog == kCampStanding) sendCampStanding(player);
    if (request.recog == kCampRanking) sendCampRanking(player);
    if (request.recog == kTask) answerTask(player, request);
}

void ActivityModule::answerTask(Player& player, const Request& request) {
    const int id = request.param1;
    if (id == 0) {
        if (request.param2 == 0)
            return player.send(
                {.id = kActivity, .recog = kTask, .body = progressText(player.state<ProgressTaken>())});
        const bool paid = takeProgressReward(player, request.param2 - 1);
        return player.send(
            {.id = kActivity, .recog = kTask, .param2 = request.param2, .body = paid ? "1" : "0"});
    }
    if (id == kArena && request.param2 == 50) {
        // Every day, as the stand-in takes sign-ups at any hour; the client puts the time right after the
        // days, so it brings its own separator. Then the fights a day, the team size, the level, the fights
        // left and whether one may sign up.
        return player.send({.id = kArenaConditions, .body = "x#0#, all day#5#3#20#5#1"});
    }
    if (request.param2 == kDescription) {
        return player.send({.id = kActivity,
                            .recog = kTask,
                            .param1 = id,
                            .body = description(id, EscortModule::escortsDone(player))});
    }
    if (request.param2 == kBox) {
        const char* lines = id == kArena ? "Only teams of level %d and up.#Bring %d fighters."
                                         : "Shall we begin?#Your rewards wait at the end.";
        return player.send({.id = kActivity, .recog = kTask, .param1 = id, .param2 = kBox, .body = lines});
    }
    if (request.param2 != kJoin) return;
    if (id == kBrawl) return realm().module<TrackerModule>().startBrawl(player, kBrawlSeconds);
    if (id == kEscort) return realm().module<EscortModule>().start(player);
    // Named first, so that the walk ends in a talk with her.
    player.send({.id = kNpcToTalkTo, .body = realm().module<NpcModule>().nameOf(kHerald)});
    const Cell cell = herald().cell;
    player.send({.id = kAutoFind, .param1 = cell.x, .param2 = cell.y, .body = kTown});
}

}  // namespace standin
