#include "activity/pvp/pvp_protocol.h"

#include "base/bytes.h"
#include "base/text.h"

namespace pvp {

std::optional<std::vector<std::string>> parseRefusedNames(std::string_view body) {
    if (!base::boundedText(body, kRefusedLimit, base::TextEnd::BodyEnd)) return std::nullopt;
    std::vector<std::string> names;
    for (std::string_view record : base::readLeadingRecords(body)) {
        if (names.size() == kMostRefused) break;
        names.emplace_back(base::untilZero(record));
    }
    return names;
}

std::optional<std::vector<Opponent>> parseOpponents(std::string_view body) {
    const auto text = base::boundedText(body, kOpponentsLimit - 1, base::TextEnd::FirstZero);
    if (!text) return std::nullopt;
    std::vector<Opponent> opponents;
    for (std::string_view entry : base::tokens(*text, "/", kMaxOpponents)) {
        const base::Fields fields = base::split(entry, ',', 2);
        opponents.push_back({fields.number(0), fields.text(1)});
    }
    return opponents;
}

}  // namespace pvp
