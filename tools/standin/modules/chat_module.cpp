/*
 * Turns what the player types into the chat lines the client shows, and plays the other side of
 * the conversation. A typed line is sorted by its prefix and echoed to the same player on the
 * matching channel, while a private one only leaves a note in the player's Talk, which tick later
 * turns into an answer. The same tick walks through the scripted lines, so both depend on it being
 * called with the time passed. Links and horns are answered at once, without touching Talk.
 */
#include "standin/modules/chat_module.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/social/townsfolk.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum MessageId {
    kMapLine = 40,
    kNotice = 99,
    kSystemLine = 100,
    kTeamLine = 101,
    kWorldLine = 102,
    kPrivateLine = 103,
    kGuildLine = 104,
    kHornLine = 950,
    kSendResult = 1122,
    kSay = 3030,
    kLinkReply = 3197,
    kLinkRequest = 5267,
};
// The first two are kinds of link; the negative one goes back in the same reply field when the
// item can't be found.
enum LinkKind { kPositionLink = 1, kItemLink = 2, kItemGone = -3 };

constexpr int kUndelivered = -1;
constexpr int kHeraldsHorn = 527;
constexpr int kGoldenHorn = 46;
constexpr float kAnswerSeconds = 2;

// The names that can be whispered to; another name gets the undelivered result.
constexpr std::array<std::string_view, 2> kTownsfolk{"Seraphine", "Torvald"};
// The one item that the townsfolk link to.
constexpr Item kShownSword{.id = 900001, .type = 2400, .level = 7};

struct ScriptedLine {
    float pause;  // in seconds, before it
    int id;
    std::string_view body;
};

// The client breaks rows inside words, so these are cut to fit.
constexpr std::array<ScriptedLine, 8> kScript{{
    {8, kWorldLine, "3#Seraphine:Good day, all! <1|0>"},
    {14, kMapLine, "0#Torvald:Goblins ahead! <1|22><3|Greenwold Fields|14|40>"},
    {20, kWorldLine, "3#Seraphine:Mine! <2|1|Dragon Sword|7><1|6><2|2|900001>"},
    {25, kPrivateLine, "Torvald[0]=>0#Need a hand? <1|4>"},
    {35, kNotice, "The gates of \a0002Emberdeep Cave\a0012 stand open. Bring potions!"},
    {45, kHornLine, "2:Seraphine:3:To arms, all!"},
    {45, kWorldLine, "0#Torvald:Any potions for sale?"},
    {60, kHornLine, "1:Torvald:0:Meet at the gate!"},
}};

// What the guild's members said before the hero came in, so that its tab does not open blank.
constexpr std::array<std::string_view, 3> kGuildGreetings{"0#Marigold:Old Graves tonight, anyone? <1|0>",
                                                          "2#Cedric:Count me in. I'll bring potions.",
                                                          "0#Dervla:Donate to the guild when you can!"};

// Taken in turn, whatever was asked and whoever was asked.
constexpr std::array<std::string_view, 4> kAnswers{"Well met! <1|0>", "Ha, quite so. <1|2>",
                                                   "Busy fighting! <1|22>", "See you soon. <1|4>"};

// The player's place in the script and in the answers. There is room for one owed answer, so a
// second whisper before the first is answered replaces the name and starts the wait again.
struct Talk {
    size_t nextLine = 0;
    float silence = 0;
    size_t nextAnswer = 0;
    std::string answering;  // empty while nobody owes an answer
    float answerIn = 0;
};

// The body is "vip#name:text", so a role Ann of VIP level 2 saying "hi" gives "2#Ann:hi". It goes
// to the speaker alone.
void echo(Player& player, int id, std::string_view text) {
    player.send({.id = id,
                 .body = base::format("%d#%s:%s", player.state<Stats>().vipLevel, player.role().name, text)});
}

// "name mark text"
void whisper(Player& player, std::string_view line) {
    const base::Fields fields = base::split(line, ' ', 3);
    // The mark goes back with the failure as it came, so "Bob 5 hello" returns 5.
    if (std::ranges::find(kTownsfolk, fields[0]) == kTownsfolk.end())
        return player.send({.id = kSendResult, .recog = kUndelivered, .param1 = fields.number(1)});
    Talk& talk = player.state<Talk>();
    talk.answering = fields[0];
    talk.answerIn = kAnswerSeconds;
}

// The two-character prefixes must be tested before the single "!", which would otherwise take
// guild and team lines for world lines. A line without a prefix goes to the map channel.
void say(Player& player, const Request& request) {
    const std::string line = request.decoded();
    if (line.starts_with('@')) return;  // a command, for another module
    if (line.starts_with('/')) return whisper(player, line.substr(1));
    if (line.starts_with("!~")) return echo(player, kGuildLine, line.substr(2));
    if (line.starts_with("!!")) return echo(player, kTeamLine, line.substr(2));
    if (line.starts_with('!')) return echo(player, kWorldLine, line.substr(1));
    echo(player, kMapLine, line);
}

// A position link is confirmed without a lookup; other kinds are treated as an item whose id is in
// param1. The townsfolk's sword is compared first because it is a constant here, not something
// from the player's bag.
void followLink(Player& player, const Request& request) {
    if (request.recog == kPositionLink) return player.send({.id = kLinkReply, .recog = kPositionLink});
    const Item* item =
        request.param1 == kShownSword.id ? &kShownSword : Inventory(player).findInBagOrWorn(request.param1);
    if (!item) return player.send({.id = kLinkReply, .recog = kItemGone});
    player.send({.id = kLinkReply, .recog = kItemLink, .body = itemRecord(*item)});
}

// The body is "kind,text", encoded.
bool soundHorn(Player& player, std::string_view body) {
    // Wrapped in a Request just to reuse its decoding, since the handler is given the bare body.
    const std::string line = Request{.body = std::string(body)}.decoded();
    const base::Fields fields = base::split(line, ',', 2);
    // A horn without text reports failure and sends nothing.
    if (fields[1].empty()) return false;
    player.send({.id = kHornLine,
                 .body = base::format("%d:%s:%d:%s", fields.number(0), player.role().name,
                                      player.state<Stats>().vipLevel, fields[1])});
    return true;
}

}  // namespace

ChatModule::ChatModule(Realm& realm) : Module(realm) {
    on(kSay, say);
    on(kLinkRequest, followLink);
    // Needs ItemsModule in the realm already. Both horns share one handler, as the kind to show
    // comes from the body, not from the item used.
    for (const int horn : {kHeraldsHorn, kGoldenHorn}) realm.module<ItemsModule>().onUse(horn, soundHorn);
}

// A sender who is not among the townsfolk is shown with VIP level 0.
void ChatModule::whisper(Player& player, std::string_view from, std::string_view text) {
    const Townsman* sender = findTownsman(from);
    player.send(
        {.id = kPrivateLine, .body = base::format("%s[0]=>%d#%s", from, sender ? sender->vip : 0, text)});
}

void ChatModule::onEnter(Player& player) {
    player.send({.id = kSystemLine, .body = "Welcome to Tilerealm!"});
    // Asked on entering rather than in the constructor, because GuildModule is added after this
    // one. A role without a guild gets the welcome alone.
    if (!realm().module<GuildModule>().guildOf(player)) return;
    for (const std::string_view line : kGuildGreetings)
        player.send({.id = kGuildLine, .body = std::string(line)});
}

void ChatModule::tick(Player& player, float seconds) {
    Talk& talk = player.state<Talk>();
    // The wait runs down only while an answer is owed, thanks to the order of the two conditions.
    if (!talk.answering.empty() && (talk.answerIn -= seconds) <= 0) {
        // The index wraps around the four answers: the fifth one has index 4 % 4 = 0 and is the
        // first again.
        const std::string_view answer = kAnswers[talk.nextAnswer++ % kAnswers.size()];
        player.send({.id = kPrivateLine, .body = base::format("%s[0]=>0#%s", talk.answering, answer)});
        talk.answering.clear();
    }

    // The pause belongs to the line that comes next, so the first is sent 8 seconds in and the
    // second 14 seconds after it. After the eighth the script starts over; a full round takes at
    // least 252 seconds.
    const ScriptedLine& line = kScript[talk.nextLine % kScript.size()];
    if ((talk.silence += seconds) < line.pause) return;
    player.send({.id = line.id, .body = std::string(line.body)});
    // Starts from zero, not from the overshoot, so a long tick sends one line and never a burst.
    talk.silence = 0;
    ++talk.nextLine;
}

}  // namespace standin
