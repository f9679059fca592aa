/*
 * Keeps three name lists per role, for friends, blacklist and enemies, and answers the requests
 * that show or change them, search for a player or chat with a friend. A request names a player in
 * its body; findPerson looks the name up among the townsfolk, and the Person it makes is written
 * into the reply. The lists hold names alone, so level, guild and whereabouts are looked up anew
 * for each answer. onFirstEnter fills the lists, and tick plays kScript against a clock kept
 * beside them.
 */
#include "standin/modules/social/friends_module.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "base/format.h"
#include "standin/modules/chat_module.h"
#include "standin/modules/social/townsfolk.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

// kAdd, kSearch and kChat serve both ways: the client's request and the reply with its result
// share the number.
enum MessageId {
    kList = 819,
    kDone = 820,
    kApplication = 1120,
    kAdd = 3106,
    kAnswerApplication = 5076,
    kAskList = 5077,
    kRemove = 5134,
    kSearch = 5191,
    kChat = 5192,
    kChatLine = 5193,
};
// Doubles as the index into Lists::names, which has four slots so that 1 to 3 can be used
// directly; slot 0 stays empty.
enum ListNumber { kFriends = 1, kBlacklist = 2, kEnemies = 3 };
enum Done { kFriendAdded = 1, kFriendRemoved = 2, kBlacklisted = 3, kUnblacklisted = 4 };
// Recog of the kAdd reply. kUnknown also stands for a friend request to somebody offline.
enum AddResult { kAccepted = 0, kUnknown = 2, kAlreadyFriend = 3, kOnBlacklist = 4, kDeclined = 6 };
enum ChatRefusal { kNotAFriend = 1, kOffline = 2 };
// Second field of a chat line; tells whether the partner or the player spoke.
enum LineKind { kReceived = 1, kOwn = 2 };

// A player whom the friend requests can name: the townsman's calling, level, power and guild, and where they
// stand while online.
struct Person {
    std::string name;
    int job = 0;
    int sex = 0;
    int level = 1;
    bool online = false;
    std::string guild;  // shown beside the name
    std::string map;
    int x = 0;
    int y = 0;
    int power = 0;
};

// Holds views into literals or into the caller's name; personFor copies them into strings, so a
// Person doesn't depend on the caller's text.
struct Whereabouts {
    std::string_view name;
    std::string_view map;
    int x;
    int y;
};

// Where the players of the starting lists stand; anybody else in the table is somewhere in town. Names fit
// the record's 31 bytes.
constexpr Whereabouts kPeople[] = {
    {"Torvald", "C001", 18, 40}, {"Elowen", "C001", 22, 37},    {"Osric", "C003", 0, 0},
    {"Brunhild", "C001", 0, 0},  {"Seraphine", "C001", 30, 44}, {"Cedric", "C003", 9, 12},
    {"Rowena", "C001", 14, 52},  {"Mira", "C001", 40, 20},      {"Grimwald", "C001", 12, 40},
    {"Vesper", "C003", 0, 0},
};

// The person as `viewer` sees them.
std::optional<Person> personFor(std::string_view name, const Role& viewer) {
    const Townsman* townsman = findTownsman(name);
    if (!townsman) return std::nullopt;
    const auto known = std::ranges::find(kPeople, name, &Whereabouts::name);
    // Being a townsman decides whether a person exists; kPeople adds the place alone. Somebody not
    // in it stands in C001 at 0, 0.
    const Whereabouts where = known == std::end(kPeople) ? Whereabouts{name, "C001", 0, 0} : *known;
    return Person{.name = std::string(name),
                  .job = townsman->job,
                  .sex = townsman->sex,
                  .level = townsman->level,
                  .online = townsman->online,
                  .guild = guildShown(*townsman, viewer),
                  .map = std::string(where.map),
                  .x = where.x,
                  .y = where.y,
                  .power = townsman->fightPower};
}

std::optional<Person> findPerson(const Player& player, std::string_view name) {
    return personFor(name, player.role());
}

struct Lists {
    std::array<std::vector<std::string>, 4> names;  // by list number
    // Seconds of ticks so far; scriptStep is the next event of kScript to play.
    float clock = 0;
    int scriptStep = 0;
};

// The 108 bytes of a list entry.
std::string entry(const Person& person) {
    // The first fields take 1 + 31 + 31 + 20 + 1 + 1 = 85 bytes, so padTo(86) puts the level on an
    // even offset, and padTo(92) does the same for the two coordinates at 92 and 96. Somebody
    // offline is sent with 0, 0 as their place.
    base::ByteWriter writer;
    writer.u8(0)
        .text(person.name, 31)
        .text(person.guild, 31)
        .text(person.map, 20)
        .u8(static_cast<uint8_t>(person.sex))
        .u8(static_cast<uint8_t>(person.job))
        .padTo(86)
        .u16(static_cast<uint16_t>(person.level))
        .u8(person.online ? 1 : 0)
        .padTo(92)
        .i32(person.online ? person.x : 0)
        .i32(person.online ? person.y : 0)
        .padTo(108);
    return writer.str();
}

bool holds(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Does nothing when the name isn't there, so callers needn't ask first.
void drop(std::vector<std::string>& names, std::string_view name) {
    std::erase(names, std::string(name));
}

// Number indexes names unchecked, so the caller keeps it within 1 to 3. A name that is no
// townsman's is left out of the message but stays on the list.
void sendList(Player& player, int number) {
    Message message{.id = kList, .recog = number};
    for (const std::string& name : player.state<Lists>().names[number])
        if (const std::optional<Person> person = findPerson(player, name))
            message.records.push_back(entry(*person));
    player.send(message);
}

// Takes the name off the blacklist and adds it at most once, so accepting the same person twice
// makes no double. kDone goes out in both cases.
void befriend(Player& player, const Person& person) {
    Lists& lists = player.state<Lists>();
    drop(lists.names[kBlacklist], person.name);
    if (!holds(lists.names[kFriends], person.name)) lists.names[kFriends].push_back(person.name);
    player.send({.id = kDone, .recog = kFriendAdded, .body = entry(person)});
}

void addTo(Player& player, const Request& request) {
    Lists& lists = player.state<Lists>();
    const std::optional<Person> person = findPerson(player, request.body);
    // Blacklisting works on people offline too and ends a friendship. A recog other than
    // kBlacklist is handled as a friend request, which needs the person online.
    if (request.recog == kBlacklist) {
        if (!person) return player.send({kAdd, kUnknown});
        drop(lists.names[kFriends], person->name);
        if (!holds(lists.names[kBlacklist], person->name)) lists.names[kBlacklist].push_back(person->name);
        return player.send({.id = kDone, .recog = kBlacklisted, .body = entry(*person)});
    }
    if (!person || !person->online) return player.send({kAdd, kUnknown});
    if (holds(lists.names[kFriends], person->name)) return player.send({kAdd, kAlreadyFriend});
    // Somebody on the blacklist has to be taken off it before they can be asked. The drop in
    // befriend therefore matters when the player accepts an application instead.
    if (holds(lists.names[kBlacklist], person->name)) return player.send({kAdd, kOnBlacklist});
    // This townsman turns down each request, the one way to a kDeclined.
    if (person->name == "Cedric") return player.send({kAdd, kDeclined});
    // The result of the request goes out first, then befriend reports the change to the list.
    player.send({kAdd, kAccepted});
    befriend(player, *person);
}

void removeFrom(Player& player, const Request& request) {
    Lists& lists = player.state<Lists>();
    const std::optional<Person> person = findPerson(player, request.body);
    // Recog is the client's number and indexes names next, so it must be tested first.
    if (request.recog < kFriends || request.recog > kEnemies) return;
    // Goes by the name as sent, so one that is no townsman's still leaves the list, though without
    // a reply.
    drop(lists.names[request.recog], request.body);
    // Enemies go without a reply as well: Done has no value for them.
    if (!person || request.recog == kEnemies) return;
    player.send({.id = kDone,
                 .recog = request.recog == kFriends ? kFriendRemoved : kUnblacklisted,
                 .body = entry(*person)});
}

void answerApplication(Player& player, const Request& request) {
    // 1 accepts; other values change nothing and get no reply. Unlike a request in addTo,
    // accepting works while the other is offline.
    if (request.recog != 1) return;
    if (const std::optional<Person> person = findPerson(player, request.body)) befriend(player, *person);
}

// A field of a "/" text: the client drops an empty one, which would shift those after it.
std::string textOf(const std::string& field) {
    return field.empty() ? "-" : field;
}

void search(Player& player, const Request& request) {
    const std::optional<Person> person = findPerson(player, request.body);
    // The player needn't be a townsman, so a search for their own name is let through and gets a
    // fixed answer: no guild, level 1 and zeros. Recog 1 says that nobody was found.
    if (!person && request.body != player.role().name) return player.send({kSearch, 1});
    if (!person)
        return player.send({.id = kSearch, .body = base::format("%s/-/1/0/0/0", player.role().name)});
    player.send({.id = kSearch,
                 .body = base::format("%s/%s/%d/%d/%d/%d", person->name, textOf(person->guild), person->level,
                                      person->job, person->sex, person->power)});
}

void apply(Player& player, const Person& person) {
    // The order differs from the search answer: calling and level come before the guild, and sex
    // is left out.
    player.send({.id = kApplication,
                 .body = base::format("%s/%d/%d/%s/%d", person.name, person.job, person.level,
                                      textOf(person.guild), person.power)});
}

void writeLine(Player& player, std::string_view partner, int kind, std::string_view text) {
    // The first field names the conversation and this one the speaker: the player's own line to
    // Torvald has Torvald first and the player's name third.
    const std::string head = kind == kOwn ? player.role().name : std::string(partner);
    player.send({.id = kChatLine, .body = base::format("%s/%d/%s/%s", partner, kind, head, text)});
}

// The body is "partner/text", encoded.
void chat(Player& player, const Request& request) {
    const base::Fields fields = base::split(request.decoded(), '/', 2);
    const std::optional<Person> person = findPerson(player, fields[0]);
    // Friendship is tested before presence, so a stranger gives kNotAFriend whether online or not.
    if (!person || !holds(player.state<Lists>().names[kFriends], person->name))
        return player.send({kChat, kNotAFriend});
    if (!person->online) return player.send({kChat, kOffline});
    // The player's own line comes back from here, followed by the friend's fixed reply.
    writeLine(player, person->name, kOwn, fields[1]);
    writeLine(player, person->name, kReceived, "Right behind you!");
}

struct ScriptedEvent {
    float at;  // seconds after entering
    void (*happen)(Player&);
};

// As a server would, asks no friend to become one.
void applyUnlessFriend(Player& player, std::string_view name) {
    // The name must be a townsman's, since the result of findPerson is used without a test.
    if (!holds(player.state<Lists>().names[kFriends], name)) apply(player, *findPerson(player, name));
}

// Has to be in order of time: tick stops at the first event not yet due, so an earlier one placed
// after it would come late.
constexpr std::array<ScriptedEvent, 3> kScript{{
    {90, [](Player& player) { applyUnlessFriend(player, "Rowena"); }},
    {92, [](Player& player) { applyUnlessFriend(player, "Percival"); }},
    {120, [](Player& player) { writeLine(player, "Torvald", kReceived, "Fancy a hunt by the old crypt?"); }},
}};

}  // namespace

FriendsModule::FriendsModule(Realm& realm) : Module(realm) {
    on(kAskList, [](Player& player, const Request& request) {
        // sendList relies on this test; other numbers get no answer.
        if (request.recog >= kFriends && request.recog <= kEnemies) sendList(player, request.recog);
    });
    on(kAdd, addTo);
    on(kRemove, removeFrom);
    on(kAnswerApplication, answerApplication);
    on(kSearch, search);
    on(kChat, chat);
    command("apply", "NAME: that player asks to be a friend (Rowena, Seraphine, Cedric, Torvald...)",
            [](Player& player, const base::Fields& words) {
                // Applies even for somebody who is a friend already, unlike the script.
                if (const std::optional<Person> person = findPerson(player, words[0])) apply(player, *person);
            });
    command("whisper", "NAME TEXT: a friend writes to the player, in the chat and the friends window",
            [](Player& player, const base::Fields& words) {
                std::string text;
                // Joins the words after the name with single spaces; with none of them the text
                // becomes Hello!
                for (size_t index = 1; index < words.size(); ++index)
                    text += (index > 1 ? " " : "") + words.text(index);
                if (text.empty()) text = "Hello!";
                // The name isn't looked up here, so it goes to the chat and the friends window as
                // typed.
                ChatModule::whisper(player, words[0], text);
                writeLine(player, words[0], kReceived, text);
            });
}

void FriendsModule::onFirstEnter(Role& role) {
    Lists& lists = role.state<Lists>();
    lists.names[kFriends] = {"Osric", "Torvald", "Brunhild", "Elowen"};
    lists.names[kBlacklist] = {"Mira"};
    lists.names[kEnemies] = {"Vesper", "Grimwald"};
}

void FriendsModule::tick(Player& player, float seconds) {
    Lists& lists = player.state<Lists>();
    lists.clock += seconds;
    // One long tick can pass several events: from 89 to 93 seconds both those at 90 and 92 play.
    // scriptStep moves on before the event runs and isn't set back, so an event plays once for a
    // role.
    while (lists.scriptStep < std::ssize(kScript) && lists.clock >= kScript[lists.scriptStep].at)
        kScript[lists.scriptStep++].happen(player);
}

}  // namespace standin
