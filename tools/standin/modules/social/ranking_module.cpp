/*
 * Answers requests for a page of a ranking board and for the equipment of one player. A board is
 * built anew for each request from the townsfolk and the role, so it shows the role's present
 * level and might, and no state is kept here. Both replies are fixed binary layouts, in which each
 * field's place depends on the sizes of those before it.
 */
#include "standin/modules/social/ranking_module.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/items/inventory.h"
#include "standin/modules/social/townsfolk.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

enum RequestId { kAskPage = 5261, kAskEquipment = 82 };
enum MessageId { kPage = 5202, kEquipment = 751 };
enum Board { kMightBoard = 1, kLevelBoard = 2 };
// A filter is the job plus 2: job 1 is asked for with 3.
constexpr int kAllJobs = 1, kFirstJobFilter = 2;
constexpr int kBoardSize = 25;
constexpr int kPageSize = 10;
constexpr int kUnknownPlayer = -1;
constexpr int kSlots = 20;
constexpr int kFirstItemId = 700000;

// 76 bytes.
std::string rankRecord(int rank, const Townsman& person, std::string_view guild) {
    // 2 + 2 + 1 + 3 + 4 + 1 + 31 + 32 bytes make the 76; the zeros hold the later fields in place.
    base::ByteWriter record;
    record.u16(static_cast<uint16_t>(rank)).u16(static_cast<uint16_t>(person.level));
    record.u8(static_cast<uint8_t>(person.job)).zeros(3).i32(person.fightPower).zeros(1);
    return record.text(person.name, 31).text(guild, 32).str();
}

// Best first, the role among the best of the townsfolk.
std::vector<Townsman> board(Player& player, int which, int filter) {
    const auto key = [which](const Townsman& person) {
        return which == kLevelBoard ? person.level : person.fightPower;
    };
    // A copy, since townsfolk() gives a view of the one shared list.
    std::vector<Townsman> entries(townsfolk().begin(), townsfolk().end());
    std::ranges::stable_sort(entries, std::greater{}, key);
    // Cutting to 24 keeps a place for the role, however weak, and the second sort moves it to its
    // rank. In a tie it stands behind the townsfolk, as it was added last and the sort is stable.
    // There must be at least 24 townsfolk, or resize would add blank entries.
    entries.resize(kBoardSize - 1);
    entries.push_back(roleAsTownsman(player));
    std::ranges::stable_sort(entries, std::greater{}, key);
    // The filter comes after the cut, so it picks from these 25 and the ranks count only those who
    // remain.
    if (filter != kAllJobs)
        std::erase_if(entries,
                      [&](const Townsman& person) { return person.job + kFirstJobFilter != filter; });
    return entries;
}

// The guild beside a name on the board.
std::string guildOn(Player& player, const Townsman& person, const Realm& realm) {
    if (person.name != player.role().name) return guildShown(person, player.role());
    const Guild* own = realm.module<GuildModule>().guildOf(player);
    return own ? own->name : std::string();
}

// Recog the page, Param1 the board, Param2 the job filter.
void sendPage(Player& player, const Request& request, const Realm& realm) {
    const int which = request.param1 == kLevelBoard ? kLevelBoard : kMightBoard;
    const std::vector<Townsman> entries = board(player, which, request.param2);
    const int page = std::max(request.recog, 0);
    std::vector<std::string> records;
    // The first page opens with the role's own record, so it can hold eleven.
    if (page == 0) {
        const auto own = std::ranges::find(entries, std::string_view(player.role().name), &Townsman::name);
        // The fifth entry has rank 5; 0 tells that the filter has dropped the role. That is also
        // why its record is made from self and not from the entry found.
        const int rank = own == entries.end() ? 0 : int(own - entries.begin()) + 1;
        const Townsman self = roleAsTownsman(player);
        records.push_back(rankRecord(rank, self, guildOn(player, self, realm)));
    }
    // In 64 bits, as the client may ask for any page, up to the largest number that it can send.
    const int64_t first = std::min(int64_t{page} * kPageSize, int64_t(entries.size()));
    // Page 2 of 25 entries runs from 20 to 25 with ranks 21 to 25. For page 5 both ends are 25 and
    // no records follow.
    const int64_t end = std::min(first + kPageSize, int64_t(entries.size()));
    for (int64_t index = first; index < end; ++index)
        records.push_back(rankRecord(int(index) + 1, entries[size_t(index)],
                                     guildOn(player, entries[size_t(index)], realm)));
    player.send(
        {.id = kPage, .recog = int(entries.size()), .param1 = page, .param2 = which, .records = records});
}

// The 2416 bytes.
std::string equipmentRecord(const Townsman& person, const std::map<int, Item>& worn) {
    // The head takes 161 bytes and 20 slots of 107 take 2140, which makes 2301; padTo adds the
    // last 115. An empty slot is written as zeros of an item's length, so that a slot's number
    // gives its place.
    base::ByteWriter record;
    record.u8(static_cast<uint8_t>(person.sex + 1)).zeros(4).text(person.name, 97);
    record.u8(static_cast<uint8_t>(person.job)).zeros(5).u16(static_cast<uint16_t>(person.level)).zeros(46);
    record.i32(person.fightPower).zeros(1);
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto item = worn.find(slot);
        record.bytes(item == worn.end() ? std::string(107, '\0') : itemRecord(item->second));
    }
    return record.padTo(2416).str();
}

void sendEquipment(Player& player, const Request& request) {
    // The role comes first because its items are real ones from its Belongings; those of townsfolk
    // are made up below.
    if (request.body == player.role().name)
        return player.send(
            {.id = kEquipment,
             .body = equipmentRecord(roleAsTownsman(player), player.state<Belongings>().worn)});
    const Townsman* person = findTownsman(request.body);
    if (!person) return player.send({.id = kEquipment, .recog = kUnknownPlayer});
    std::map<int, Item> worn;
    int nextId = kFirstItemId;
    // Ids count from 700000 again in each reply, so asking twice gives the same items. Somebody of
    // level 64 has items of level 6, and only the one in slot 1 is bound.
    for (const auto& [slot, type] : person->worn)
        worn[slot] = {.id = nextId++, .type = type, .level = person->level / 10, .bound = slot == 1};
    player.send({.id = kEquipment, .body = equipmentRecord(*person, worn)});
}

}  // namespace

RankingModule::RankingModule(Realm& realm) : Module(realm) {
    // The page handler needs the realm to look up the role's guild; this->realm() is spelled out
    // because the constructor's parameter hides the method.
    on(kAskPage,
       [this](Player& player, const Request& request) { sendPage(player, request, this->realm()); });
    on(kAskEquipment, sendEquipment);
}

}  // namespace standin
