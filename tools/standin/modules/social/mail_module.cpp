/*
 * Keeps one Mailbox per role in the player's state and answers the client's requests to list,
 * open, take from and delete mails. onFirstEnter fills the box and the console command adds to it,
 * both through addMail, which hands out the ids. Requests on a single mail name it by that id,
 * while pages count by position, so a deletion moves later mails forward but leaves their ids
 * alone.
 */
#include "standin/modules/social/mail_module.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/format.h"
#include "standin/modules/items/inventory.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum MessageId {
    kNewMail = 873,
    kMailPage = 874,
    kTaken = 936,
    kAskPage = 3078,
    kOpened = 3079,
    kDelete = 3080,
    kTake = 3081,
    kDeleteAll = 3181,
};

constexpr int kPageSize = 10;
constexpr int kStartingMails = 25;
constexpr int kTakeAll = 1;
// Sent in the place of a mail id; ids start at 1, so it cannot be mistaken for one.
constexpr int kNothingTaken = 0;

struct Mail {
    int id = 0;
    std::string sender;
    std::string title;
    std::string time;
    std::string body;
    std::string item;  // empty for none
    bool read = false;
    bool taken = false;
};

// nextId only grows, so an id is not used again after its mail is deleted, and after a deletion an
// id no longer tells the index.
struct Mailbox {
    std::vector<Mail> mails;  // oldest first
    int nextId = 1;
};

// Titles, bodies and items are read with the same index, so a new kind needs an entry in all three
// arrays.
constexpr std::array<std::string_view, 5> kTitles{"Welcome to Tilerealm", "A gift from the quartermaster",
                                                  "Tournament results of the Greenwold arena", "Guild news",
                                                  "Your market sale"};
constexpr std::array<std::string_view, 5> kBodies{
    "Welcome, traveller! Speak to the \a0002town guard\a0012 to begin your first mission.",
    "The quartermaster sends supplies for the road. Take them before they spoil.",
    "The arena season is over. Thank you for fighting; the next season opens at dawn.",
    "Open Hearth takes in new heroes at once. Look for it in the guild list.",
    "Your goods were sold at the market. The purse holds the gold they fetched."};
// A name here has to be one that the inventory's item types know, or take refuses it.
constexpr std::array<std::string_view, 5> kItems{"", "Healing Potion", "", "", "Purse of Gold"};
// Between two of the starting mails, the oldest of which came about four days ago.
constexpr long long kSecondsBetweenMails = 4 * 3600 + 7 * 60;

void addMail(Mailbox& box, std::string title, std::string body, std::string item, long long sent) {
    box.mails.push_back({.id = box.nextId++,
                         .sender = "System",
                         .title = std::move(title),
                         .time = stamp(sent),
                         .body = std::move(body),
                         .item = std::move(item)});
}

// The second starting mail gives "System|A gift from the quartermaster|time|1|body|Healing
// Potion|0|2". Nothing is escaped, so the texts must hold neither "|" nor the "#" that sendPage
// puts between records.
std::string record(const Mail& mail) {
    return base::format("%s|%s|%s|%d|%s|%s|%d|%d", mail.sender, mail.title, mail.time, mail.read ? 1 : 0,
                        mail.body, mail.item.empty() ? "*" : mail.item, mail.taken ? 1 : 0, mail.id);
}

// Recog tells the number of all mails, not of those on the page. With 25 mails, page 2 runs from
// index 20 to min(25, 30) and holds five records; page 3 has an empty body.
void sendPage(Player& player, int page) {
    const auto& mails = player.state<Mailbox>().mails;
    std::string body;
    for (int index = page * kPageSize; index < std::min<int>(std::ssize(mails), (page + 1) * kPageSize);
         ++index)
        body += (body.empty() ? "" : "#") + record(mails[index]);
    player.send({.id = kMailPage, .recog = static_cast<int>(mails.size()), .param2 = page, .body = body});
}

// The pointer leads into the vector, so it holds only until a mail is added or erased.
Mail* find(Player& player, int id) {
    auto& mails = player.state<Mailbox>().mails;
    const auto found = std::ranges::find(mails, id, &Mail::id);
    return found == mails.end() ? nullptr : &*found;
}

// The mail is marked only after the inventory has accepted the item. An unknown item or a failed
// give leaves it untaken, to be tried again.
bool take(Player& player, Mail& mail) {
    Inventory inventory(player);
    if (mail.item.empty() || mail.taken) return false;
    const ItemType* type = inventory.types().find(mail.item);
    if (!type || !inventory.give(type->id)) return false;
    mail.taken = mail.read = true;
    player.send({kTaken, mail.id});
    return true;
}

void takeAttachments(Player& player, const Request& request) {
    bool any = false;
    if (request.param1 == kTakeAll) {
        // take stands left of the "||" so that it runs for each mail; the other way round, the
        // loop would take nothing more after the first success.
        for (Mail& mail : player.state<Mailbox>().mails) any = take(player, mail) || any;
    } else if (Mail* mail = find(player, request.recog)) {
        any = take(player, *mail);
    }
    // The client waits for an answer.
    if (!any) player.send({kTaken, kNothingTaken});
}

// A mail whose item is still to be taken survives both kinds of deletion.
bool deletable(const Mail& mail) {
    return mail.item.empty() || mail.taken;
}

}  // namespace

MailModule::MailModule(Realm& realm) : Module(realm) {
    on(kAskPage, [](Player& player, const Request& request) { sendPage(player, request.recog); });
    on(kOpened, [](Player& player, const Request& request) {
        if (Mail* mail = find(player, request.recog)) mail->read = true;
    });
    on(kTake, takeAttachments);
    on(kDelete, [](Player& player, const Request& request) {
        // Here the id comes as text in the body, not in recog as for opening and taking.
        const int id = base::toInt(base::untilZero(request.body));
        std::erase_if(player.state<Mailbox>().mails,
                      [id](const Mail& mail) { return mail.id == id && deletable(mail); });
        // Sent even if nothing was erased, so the client's list matches the box again.
        sendPage(player, 0);
    });
    on(kDeleteAll, [](Player& player, const Request&) {
        std::erase_if(player.state<Mailbox>().mails, deletable);
        sendPage(player, 0);
    });
    command("mail", "TITLE [ITEM]: a new mail, with an item of that name (underscores for spaces)",
            [this](Player& player, const base::Fields& words) {
                const std::string item = base::replaceAll(words[1], "_", " ");
                addMail(player.state<Mailbox>(), base::replaceAll(words[0], "_", " "),
                        "A mail from the console.", item, this->realm().now());
                player.send({kNewMail});
            });
}

void MailModule::onFirstEnter(Role& role) {
    Mailbox& box = role.state<Mailbox>();
    for (int index = 0; index < kStartingMails; ++index) {
        const size_t kind = index % kTitles.size();
        // Index 0 lies 25 steps of 14820 seconds in the past and index 24 a single step, which
        // keeps the box in order of time.
        addMail(box, std::string(kTitles[kind]), std::string(kBodies[kind]), std::string(kItems[kind]),
                realm().now() - (kStartingMails - index) * kSecondsBetweenMails);
        // Indexes 0 to 21 count as read; the last three stay unread, so onEnter has something to
        // announce.
        box.mails.back().read = index < kStartingMails - 3;
    }
}

// One notice is enough however many mails are unread, as it carries no id or count.
void MailModule::onEnter(Player& player) {
    const auto& mails = player.state<Mailbox>().mails;
    if (std::ranges::any_of(mails, [](const Mail& mail) { return !mail.read; })) player.send({kNewMail});
}

}  // namespace standin
