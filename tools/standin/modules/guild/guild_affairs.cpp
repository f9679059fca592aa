// The guild's affairs beyond its members: notice and introduction, the log, building and donations,
// relations with other guilds, the bosses and the guild store.
#include <fmt/format.h>

#include <algorithm>

#include "base/bytes.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/social/townsfolk.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

// Some of these ids serve in both directions: kNotice and kIntroduce also head the echo of a saved
// text, kBossList the list of bosses, and kEnterBoss the console's word that a boss is open.
enum RequestId {
    kNotice = 1040,
    kIntroduce = 1041,
    kAllianceRequest = 1044,
    kEndRelation = 1045,
    kWarRequest = 1087,
    kAllianceAgree = 1093,
    kDonate = 5098,
    kBossList = 5183,
    kEnterBoss = 5185,
    kBossStateRequest = 5194,
    kBossSetHour = 5262,
    kUpgrade = 5275,
    kLogRequest = 5276,
    kLogClear = 5279,
};

enum MessageId {
    kAlliance = 768,
    kAllianceRefused = 769,
    kRelationEnded = 770,
    kRelationEndRefused = 771,
    kBuildInfo = 849,
    kWarAnswer = 3187,
    kOwnPosition = 3190,
    kDonateResult = 5201,
    kBossHourSet = 5203,
    kContribution = 6080,
    kUpgradeAnswer = 6105,
    kLog = 6106,
    kLogCleared = 6109,
    kWarNotice = 6117,
};

// A smaller number is a higher rank, so "position > kViceMaster" turns away everyone below the
// vice master.
constexpr int kMaster = 1, kViceMaster = 2;
constexpr int kGuildStoreTag = 32;
constexpr int kTooLittleContribution = 3;
constexpr int kLogPage = 8;
constexpr int kWarFunds = 1000;
constexpr int kWarSeconds = 3725;
constexpr int kOpenSeconds = 1800;
constexpr int kHighestLevel = 9;
enum BossState { kBossWaiting = 1, kBossOpen = 2, kBossFought = 3 };
enum AllianceAnswer { kProposed = 1, kMade = 2 };
enum Refusal { kNoRight = 1, kUnknownGuild = 2, kAlready = 3 };

// A line of the log: time and type, then what each type tells.
std::string logLine(long long time, int type, const std::vector<std::string>& values) {
    // The values get the letters a, b, c in turn: type 2 with "5" and "Wynne" ends as
    // "k:2,a:5,b:Wynne". Their order is therefore their meaning, and a new value belongs at the
    // end.
    std::string text = fmt::format("t:{},k:{}", time, type);
    for (size_t i = 0; i < values.size(); ++i) text += fmt::format(",{}:{}", char('a' + i), values[i]);
    return text;
}

enum LogType { kRoseToLevel = 6 };

// What the guild went through in the last week, up to `now`, told of its present members at their positions;
// it reached its present level today.
std::vector<std::string> sampleLog(const std::string& master, int level, long long now) {
    // Newest first, the order that note() keeps by inserting at the front; sendLog() cuts its
    // pages from the list as it stands and does not sort.
    return {
        logLine(now - 90, 1, {"5", "Emrys", std::to_string(levelOf("Emrys", 1))}),
        logLine(now - 600, 5, {"4", "Briony", "1", "2000"}),
        logLine(now - 3 * 3600, 3, {"1", master, "Oswin", "3"}),
        logLine(now - 5 * 3600, 4, {"2", "Torvin", "Cedric", "5"}),
        logLine(now - 7 * 3600, 2, {"5", "Wynne"}),
        logLine(now - 9 * 3600, kRoseToLevel, {std::to_string(level)}),
        logLine(now - 2 * 86400, 7, {master}),
        logLine(now - 2 * 86400 - 60, 8, {"Greenmantle"}),
        logLine(now - 3 * 86400, 9, {"Hollis", "3"}),
        logLine(now - 4 * 86400, 10, {"Stormcrows"}),
        logLine(now - 5 * 86400, 11, {"Emberwatch"}),
        logLine(now - 6 * 86400, 12, {"1", master, "Fenwick"}),
        logLine(now - 7 * 86400, 13, {"Marigold", "Sun Elixir"}),
    };
}

// A record of fixed layout: the padTo calls name the offsets where the next field begins, 42 for
// the level, 44 for the figure, 56 for the seconds left, 62 for the description. The widths of the
// last two texts are differences of such offsets, 313 - 62 = 251 and 416 - 313 = 103, so resizing
// one field means moving all that follow it.
std::string bossRecord(const GuildBoss& boss) {
    base::ByteWriter record;
    record.u8(static_cast<uint8_t>(boss.number)).countedText(boss.name, 40).padTo(42);
    record.u8(static_cast<uint8_t>(boss.level)).padTo(44).i32(boss.figure);
    record.u16(static_cast<uint16_t>(boss.guildLevel)).u8(static_cast<uint8_t>(boss.hour)).padTo(56);
    record.i32(static_cast<int>(boss.secondsLeft)).u8(static_cast<uint8_t>(boss.state)).padTo(62);
    record.text(boss.description, 313 - 62).text(boss.drops, 416 - 313);
    return record.str();
}

}  // namespace

// Call this once the guild has its level and its members, the master in front: the sample log
// copies both. An empty guild gets "-" for the master's name.
void GuildModule::fillAffairs(Guild& guild) const {
    guild.log =
        sampleLog(guild.members.empty() ? "-" : guild.members.front().name, guild.level, realm().now());
    // Weapons of each calling, a ring of each, and a signet for all.
    const std::string drops = "2100#2110#2120#2106#2116#2126#2134#16";
    // guildLevel is the level the guild needs before the boss can open. A guild of level 3 can
    // meet the first two, while the third stays waiting until level 5. refreshBosses() works out
    // the state anew before it is sent or tested, so a state set here is a mere starting value.
    guild.bosses = {
        {.number = 1,
         .name = "Bog Warden",
         .level = 30,
         .figure = 3,
         .guildLevel = 1,
         .hour = 21,
         .description = "A hulk of roots and mud that guards the marsh.",
         .drops = drops},
        {.number = 2,
         .name = "Ashen Matron",
         .level = 40,
         .figure = 8,
         .guildLevel = 2,
         .hour = 22,
         .state = 1,
         .description = "She walks where the old forges burned.",
         .drops = drops},
        {.number = 3,
         .name = "Crowned Wyrm",
         .level = 50,
         .figure = 9,
         .guildLevel = 5,
         .hour = 23,
         .description = "Only the strongest guilds dare its lair.",
         .drops = drops},
    };
    // The kinds begin at 2 because a donation request with 1 asks for this list instead. Currency
    // 1 is paid in gold, 2 in ingots.
    guild.donations = {
        {.kind = 2, .currency = 1, .price = 10000, .progress = 10, .merit = 10, .timesLeft = 3},
        {.kind = 3, .currency = 2, .price = 10, .progress = 50, .merit = 60, .timesLeft = 2},
        {.kind = 4, .currency = 2, .price = 100, .progress = 600, .merit = 700, .timesLeft = 1},
    };
}

// Inserting at the front keeps the newest line on page 0. The time is the realm's present one, so
// call this when the event happens and not later.
void GuildModule::note(Guild& guild, int type, std::vector<std::string> values) const {
    guild.log.insert(guild.log.begin(), logLine(realm().now(), type, values));
}

void GuildModule::addAffairs() {
    on(kNotice, [this](Player& player, const Request& request) { saveText(player, request, true); });
    on(kIntroduce, [this](Player& player, const Request& request) { saveText(player, request, false); });
    on(kLogRequest, &GuildModule::sendLog);
    on(kLogClear, &GuildModule::clearLog);
    on(kDonate, &GuildModule::donate);
    on(kUpgrade, &GuildModule::upgrade);
    on(kAllianceRequest, &GuildModule::proposeAlliance);
    on(kWarRequest, &GuildModule::declareWar);
    on(kEndRelation, &GuildModule::endRelation);
    on(kAllianceAgree, &GuildModule::acceptAlliance);
    // One handler for two requests: asking for the state of the bosses is answered with the whole
    // list, worked out afresh.
    const auto bosses = [this](Player& player, const Request&) {
        if (Guild* guild = guildOf(player)) sendBosses(player, *guild);
    };
    on(kBossList, bosses);
    on(kBossStateRequest, bosses);
    on(kBossSetHour, &GuildModule::setBossHour);
    on(kEnterBoss, &GuildModule::enterBoss);

    // The guild store sells for the buyer's contribution to the guild.
    Shop store{.charge =
                   [this](Player& player, int64_t sum) {
                       // Either the whole sum is taken and true returned, or nothing changes and
                       // the answer is false. A guild below level 2, a buyer without a guild and
                       // too little merit all give the same false, so the caller cannot tell them
                       // apart.
                       Guild* guild = guildOf(player);
                       GuildMember* self = guild ? guild->member(player.role().name) : nullptr;
                       // The test of self comes first because it covers the guild too: without a
                       // guild self is null, and guild->level is not reached.
                       if (!self || guild->level < 2 || self->merit < sum) return false;
                       self->merit -= static_cast<int>(sum);
                       sendContribution(player, *guild);
                       return true;
                   },
               .shortfallCode = kTooLittleContribution,
               .wares = {{10, 5},
                         {11, 5},
                         {12, 20},
                         {13, 20},
                         {16, 40},
                         {41, 60},
                         {42, 80, Ware::kEachPlayer, 3},
                         {40, 150, Ware::kWholeRealm, 0},
                         {2134, 400},
                         {266, 10}}};
    realm().module<StoreModule>().addShop(kGuildStoreTag, std::move(store));
}

void GuildModule::sendContribution(Player& player, Guild& guild) const {
    const GuildMember* self = guild.member(player.role().name);
    player.send({.id = kContribution, .recog = self ? self->merit : 0});
}

// guildOf() returns a guild only when the role is among its members, so the result of member() can
// be used here, and in the handlers below, without a null check.
void GuildModule::saveText(Player& player, const Request& request, bool notice) {
    Guild* guild = guildOf(player);
    if (!guild || guild->member(player.role().name)->position > kViceMaster) return;
    // A reference, so the assignment changes the guild itself. The text sent back is the stored
    // one, under the id of the request that brought it.
    std::string& text = notice ? guild->notice : guild->introduction;
    text = request.decoded();
    player.send({.id = notice ? kNotice : kIntroduce, .body = text});
}

void GuildModule::sendLog(Player& player, const Request& request) {
    const Guild* guild = guildOf(player);
    if (!guild) return;
    std::vector<std::string> lines;
    const int first = std::max(request.recog, 0) * kLogPage;
    for (int i = first; i < std::min<int>(first + kLogPage, guild->log.size()); ++i)
        lines.push_back(guild->log[i]);
    // A page past the end is empty; the client shows no line then.
    player.send({.id = kLog, .body = fmt::format("{}", fmt::join(lines, "/"))});
}

// The answer goes out in any case: 1 when the log was cleared, 0 for a role without a guild or one
// that is not its master.
void GuildModule::clearLog(Player& player, const Request&) {
    Guild* guild = guildOf(player);
    const bool allowed = guild && guild->member(player.role().name)->position == kMaster;
    if (allowed) guild->log.clear();
    player.send({.id = kLogCleared, .recog = allowed ? 1 : 0});
}

// The checks for the kind, the times left and the price all stand before the first change, so a
// refused donation leaves the purse, the count and the guild as they were.
void GuildModule::donate(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    if (request.recog == 1) {
        std::vector<std::string> parts{"request"};
        for (const GuildDonation& option : guild->donations)
            parts.push_back(fmt::format("{};{};{};{};{};{}", option.kind, option.currency, option.price,
                                        option.progress, option.merit, option.timesLeft));
        return player.send({.id = kDonateResult, .body = fmt::format("{}", fmt::join(parts, "*"))});
    }
    const auto option = std::ranges::find(guild->donations, request.recog, &GuildDonation::kind);
    if (option == guild->donations.end())
        return player.send({.id = kDonateResult, .body = "fail*There is no such donation."});
    if (option->timesLeft < 1)
        return player.send(
            {.id = kDonateResult, .body = "fail*You have donated that as often as you may today."});
    Stats& stats = player.state<Stats>();
    // A reference to the chosen balance, so that the subtraction below changes the player's stats
    // and sendMoney() then reports the new sum.
    int& purse = option->currency == 1 ? stats.gold : stats.ingots;
    if (purse < option->price)
        return player.send({.id = kDonateResult, .body = "fail*You cannot pay for that donation."});
    purse -= option->price;
    sendMoney(player);
    --option->timesLeft;
    guild->progress += option->progress;
    // Gold counts a tenth and ingots count in full: the donation of 10000 gold adds 1000 to the
    // funds, the one of 100 ingots adds 100.
    guild->funds += option->price / (option->currency == 1 ? 10 : 1);
    guild->member(player.role().name)->merit += option->merit;
    player.send({.id = kDonateResult, .body = fmt::format("success*{}", option->kind)});
    sendContribution(player, *guild);
    sendBuildInfo(player, *guild);
}

void GuildModule::upgrade(Player& player, const Request&) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    // Both costs grow with the present level: going from 3 to 4 takes 3000 progress and 6000
    // funds. They are fixed here, before the level rises, and whatever exceeds them stays with the
    // guild.
    const int needed = 1000 * guild->level;
    const int fundsNeeded = 2000 * guild->level;
    const bool allowed =
        guild->member(player.role().name)->position <= kViceMaster && guild->level < kHighestLevel;
    // A missing right, the highest level and a shortage of progress or funds share the one refusal
    // code.
    if (!allowed || guild->progress < needed || guild->funds < fundsNeeded)
        return player.send({.id = kUpgradeAnswer, .recog = 1});
    guild->progress -= needed;
    guild->funds -= fundsNeeded;
    ++guild->level;
    note(*guild, kRoseToLevel, {std::to_string(guild->level)});
    // A higher level may take the guild up the ranking, which moves it in the list.
    rank();
    player.send({.id = kUpgradeAnswer, .recog = 0});
    // Looked up anew because rank() sorts the guilds in place: the old pointer still names the
    // same slot, which may now hold another guild.
    sendBuildInfo(player, *guildOf(player));
}

void GuildModule::proposeAlliance(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild || guild->member(player.role().name)->position != kMaster)
        return player.send({.id = kAllianceRefused, .recog = kNoRight});
    // The other guild must be in the realm's list, and a guild cannot ally with itself; both cases
    // are answered as an unknown guild.
    if (!find(request.body) || request.body == guild->name)
        return player.send({.id = kAllianceRefused, .recog = kUnknownGuild});
    if (std::ranges::count(guild->allies, request.body))
        return player.send({.id = kAllianceRefused, .recog = kAlready});
    // This merely remembers the proposal, and a later one takes its place. The alliance itself
    // comes into being when "guild ally" moves the name to the allies.
    guild->proposedAlly = request.body;
    player.send({.id = kAlliance, .recog = kProposed});
}

void GuildModule::acceptAlliance(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild || guild->member(player.role().name)->position != kMaster || !find(request.body)) return;
    // The check keeps a name from standing twice among the allies; the answer is sent whether or
    // not the name was new.
    if (!std::ranges::count(guild->allies, request.body)) guild->allies.push_back(request.body);
    player.send({.id = kAlliance, .recog = kMade, .body = request.body});
}

void GuildModule::declareWar(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    const bool allowed = guild && guild->member(player.role().name)->position == kMaster;
    if (!allowed) return player.send({.id = kWarAnswer, .recog = 1});
    if (!find(request.body) || request.body == guild->name)
        return player.send({.id = kWarAnswer, .recog = 2});
    if (guild->funds < kWarFunds) return player.send({.id = kWarAnswer, .recog = 3});
    guild->funds -= kWarFunds;
    // An entry reads "name*seconds". Dropping the older one first makes a repeated declaration
    // renew the time instead of listing the enemy twice. The star belongs to the prefix: without
    // it "Iron" would also match "Ironhold*3725".
    std::erase_if(guild->enemies,
                  [&](const std::string& each) { return each.starts_with(request.body + "*"); });
    const std::string entry = fmt::format("{}*{}", request.body, kWarSeconds);
    guild->enemies.push_back(entry);
    player.send({.id = kWarAnswer, .recog = 0, .body = entry});
    // The members of the other guild hear of it.
    for (Player* other : realm().players())
        if (other->state<GuildStanding>().guild == request.body)
            other->send({.id = kWarNotice, .recog = 0, .body = guild->name});
    // Sent because the war was paid from the funds, which are among these figures.
    sendBuildInfo(player, *guild);
}

void GuildModule::endRelation(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild || guild->member(player.role().name)->position != kMaster)
        return player.send({.id = kRelationEndRefused});
    const std::string& name = request.body;
    // The calls below can only remove, so an unchanged sum of both lists means that nothing
    // matched: a wrong name, or a recog that is neither 1 for allies nor 2 for enemies.
    const size_t before = guild->allies.size() + guild->enemies.size();
    if (request.recog == 1) std::erase(guild->allies, name);
    if (request.recog == 2)
        std::erase_if(guild->enemies, [&](const std::string& each) { return each.starts_with(name + "*"); });
    if (guild->allies.size() + guild->enemies.size() == before)
        return player.send({.id = kRelationEndRefused});
    player.send({.id = kRelationEnded, .recog = request.recog, .body = name});
}

// The states are not kept up by a tick but worked out from the clock, so call this before reading
// state or secondsLeft. The order of the cases matters: too low a guild level bars a boss even
// when the console opened it, and the console's opening goes before the daily hour.
void GuildModule::refreshBosses(Guild& guild) const {
    const long long now = realm().now();
    const std::tm today = realm().today();
    const int minute = today.tm_hour * 60 + today.tm_min;
    for (GuildBoss& boss : guild.bosses) {
        // Minutes since midnight: hour 21 opens at 1260 and closes at 1290. Even hour 23 closes at
        // 1410, before the day's 1440, so the window does not run over midnight.
        const int opens = boss.hour * 60, closes = opens + kOpenSeconds / 60;
        boss.secondsLeft = 0;
        if (guild.level < boss.guildLevel) {
            boss.state = kBossWaiting;
        } else if (now < boss.openUntil) {
            boss.state = kBossOpen;
            boss.secondsLeft = static_cast<double>(boss.openUntil - now);
        } else if (minute >= opens && minute < closes) {
            boss.state = kBossOpen;
            // Counted to the second: at 21:10:15 a boss of hour 21 has (1290 - 1270) * 60 - 15 =
            // 1185 seconds left.
            boss.secondsLeft = (closes - minute) * 60 - today.tm_sec;
        } else {
            // Past its window a boss counts as fought until midnight, when the minute starts at 0
            // again and it goes back to waiting.
            boss.state = minute >= closes ? kBossFought : kBossWaiting;
        }
    }
}

void GuildModule::sendBosses(Player& player, Guild& guild) const {
    refreshBosses(guild);
    Message message{.id = kBossList};
    for (const GuildBoss& boss : guild.bosses) message.records.push_back(bossRecord(boss));
    player.send(message);
}

void GuildModule::setBossHour(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild || guild->member(player.role().name)->position != kMaster) return;
    const auto boss = std::ranges::find(guild->bosses, request.recog, &GuildBoss::number);
    // Limited to 0 to 23, which refreshBosses() relies on for a window within one day. The new
    // hour shows in a state at the next refresh.
    if (boss == guild->bosses.end() || request.param1 < 0 || request.param1 > 23) return;
    boss->hour = request.param1;
    player.send({.id = kBossHourSet, .recog = boss->number, .param1 = boss->hour});
}

void GuildModule::enterBoss(Player& player, const Request& request) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    // The stored state dates from the last refresh, and the window may have opened or closed
    // since; the test below needs the present one.
    refreshBosses(*guild);
    const auto boss = std::ranges::find(guild->bosses, request.recog, &GuildBoss::number);
    if (boss == guild->bosses.end() || boss->state != kBossOpen) return;
    auto& world = realm().module<WorldModule>();
    // Whichever boss was named, the role goes to the start of the same map.
    if (const Map* lair = world.findMap(kCave)) world.teleport(player, *lair, lair->start);
}

// "guild boss N" opens boss N for half an hour from now; "guild ally" has the proposed guild accept.
void GuildModule::affairsCommand(Player& player, const base::Fields& words) {
    Guild* guild = guildOf(player);
    if (!guild) return;
    if (words[0] == "boss") {
        const auto boss = std::ranges::find(guild->bosses, words.number(1), &GuildBoss::number);
        if (boss == guild->bosses.end()) return;
        // Opened now, so its hour is this one.
        boss->hour = realm().today().tm_hour;
        // The half hour runs from now and can outlast the hour's own window: opened at 21:20, the
        // boss stays open until 21:50 although hour 21 closes at 21:30. After that it counts as
        // fought.
        boss->openUntil = realm().now() + kOpenSeconds;
        player.send({.id = kEnterBoss, .recog = boss->number});
        sendBosses(player, *guild);
    }
    if (words[0] == "ally" && !guild->proposedAlly.empty()) {
        guild->allies.push_back(guild->proposedAlly);
        player.send({.id = kAlliance, .recog = kMade, .body = guild->proposedAlly});
        // Cleared so that repeating the command does not add the same ally again.
        guild->proposedAlly.clear();
    }
}

}  // namespace standin
