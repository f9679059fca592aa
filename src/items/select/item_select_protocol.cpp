/*
 * Reads a gift offer from delimited text and writes the answer to it; "7;1:Sword:2,2:Ring:1" is
 * box 7 with two Swords as choice 1 and one Ring as choice 2.
 */
#include "items/select/item_select_protocol.h"

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/text.h"
#include "common/util/util.h"

namespace item_select {
namespace {

constexpr size_t kMaxBody = 4095;
constexpr size_t kMaxEntries = 100;
constexpr size_t kEntryParts = 3;
constexpr size_t kAnswerWidth = 64;

}  // namespace

std::optional<Offer> parseOffer(std::string_view body) {
    if (!base::boundedText(body, kMaxBody, base::TextEnd::BodyEnd)) return std::nullopt;
    const base::Fields halves = util::splitNetString(body, ";");
    Offer offer{.boxId = halves.number(0)};
    for (const std::string_view entry : util::splitNetString(halves[1], ",", kMaxEntries)) {
        const base::Fields parts = util::splitNetString(entry, ":");
        if (parts.size() < kEntryParts) continue;
        // A repeated choice number replaces the earlier entry.
        offer.entries[parts.number(0)] = {parts.text(1), parts.number(2)};
    }
    if (offer.entries.empty()) return std::nullopt;
    return offer;
}

std::string choiceBody(int boxId, int choice) {
    base::ByteWriter body;
    // Two ints and a colon need at most 23 characters, well within the 63 left beside the closing
    // zero.
    body.text(fmt::format("{}:{}", boxId, choice), kAnswerWidth - 1).zeros(1);
    return body.str();
}

}  // namespace item_select
