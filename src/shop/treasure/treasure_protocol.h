// The treasure hunt on the wire: message ids, and the records inside their texts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

enum MessageId {
    kBagRequest = 5112,
    kEmptyBag = 5115,
    kLotteryRequest = 5269,
    kTickerRequest = 5284,
    kBag = 859,
    kLotteryAnswer = 6101,
    kTicker = 5212,
    kTickerEntry = 5211,
};

// The Recog of kLotteryRequest and kLotteryAnswer.
enum Topic { kRing = 0, kSingleDraw = 1, kTenDraws = 2, kCosts = 3 };
// The first field of a draw's answer.
enum DrawCode { kDrawn = 0, kCannotPay = 1, kBagFull = 2 };

constexpr int kRingSize = 18;
constexpr int kBagPlaces = 144;

// What a draw costs, as the panel reads it: kind 0 is free, kind 3 cannot be paid.
struct Cost {
    static constexpr int kFree = 0;
    static constexpr int kFirstKind = 1;
    static constexpr int kUnaffordable = 3;

    int kind = 0;
    int amount = 0;
};

struct Costs {
    Cost single;
    Cost ten;
};

struct Reward {
    int slot = 0;  // on the ring, from 0
    int16_t typeId = 0;
};

struct DrawResult {
    int code = 0;
    std::vector<Reward> rewards;
    Costs costs;
};

struct AnnouncementData {
    std::string name;
    int16_t typeId = 0;
};

struct ItemData {
    int typeId = 0;
    int count = 0;
    bool bound = false;
};

// What every answer of the treasure hunt accepts: 1 to 4095 bytes.
inline constexpr size_t kLongestBody = 4095;

// Missing fields read as 0 or empty.
// "type;type;..." in ring order; the slots past the last field hold 0.
std::array<int16_t, kRingSize> parseRing(std::string_view body);
// "kind:amount;kind:amount", the single draw first.
Costs parseCosts(std::string_view body);
// "code;count;slot:type;...;kind:amount;kind:amount", slots counted from 1. A prize whose slot is not on the
// ring is dropped, for no light could stop on it.
DrawResult parseDraw(std::string_view body);
// "name/type"
AnnouncementData parseAnnouncement(std::string_view text);
// "name/type#name/type..."
std::vector<AnnouncementData> parseTicker(std::string_view body);
// "name*count*bound/...", at most 100 entries. `typeOf` finds an item type by its name, and an entry of a
// name that it does not know is dropped.
std::vector<ItemData> parseBag(std::string_view body,
                               const std::function<std::optional<int>(std::string_view name)>& typeOf);

}  // namespace treasure
