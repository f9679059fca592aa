#include "activity/pvp/pvp_protocol.h"

#include "base/bytes.h"
#include "base/text.h"

namespace pvp {

std::optional<std::vector<std::string>> parseRefusedNames(std::string_view body) {
    if (body.empty() || body.size() > kRefusedLimit) return std::nullopt;
    std::vector<std::string> names;
    for (std::string_view record : base::readLeadingRecords(body)) {
        if (names.size() == kMostRefused) break;
        names.emplace_back(base::untilZero(record));
    }
    return names;
}

std::optional<std::vector<Opponent>> parseOpponents(std::string_view body) {
    if (body.empty() || body.size() >= kOpponentsLimit) return std::nullopt;
    std::vector<Opponent> opponents;
    for (std::string_view entry : base::tokens(base::untilZero(body), "/", kMaxOpponents)) {
        const base::Fields fields = base::split(entry, ',', 2);
        opponents.push_back({fields.number(0), fields.text(1)});
    }
    return opponents;
}

std::optional<std::string> parseNameBody(std::string_view body) {
    if (body.empty() || body.size() > kNameLimit) return std::nullopt;
    return std::string(base::untilZero(body));
}

}  // namespace pvp
