/*
 * Turns the arena's messages into plain values. Room and result figures come straight from the
 * header, while names and opponents are cut out of the body under a limit on bytes and a limit on
 * rows. Nothing is kept between calls, and a body that fails its check gives an empty optional.
 */
#include "activity/pvp/pvp_protocol.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"
#include "net/net_message.h"

namespace pvp {
namespace {

int secondsOf(int seconds) {
    return std::max(seconds, 0);
}

}  // namespace

std::optional<std::vector<std::string>> parseRefusedNames(std::string_view body) {
    if (!base::boundedText(body, kRefusedLimit, base::TextEnd::BodyEnd)) return std::nullopt;
    std::vector<std::string> names;
    for (std::string_view record : base::readLeadingRecords(body)) {
        // Records past the fifth are dropped and not treated as an error, so the first five names
        // are still returned.
        if (names.size() == kMostRefused) break;
        names.emplace_back(base::untilZero(record));
    }
    return names;
}

std::optional<std::vector<Opponent>> parseOpponents(std::string_view body) {
    // The limit is exclusive, hence the minus one: at most 4095 bytes.
    const auto text = base::boundedText(body, kOpponentsLimit - 1, base::TextEnd::FirstZero);
    if (!text) return std::nullopt;
    std::vector<Opponent> opponents;
    for (std::string_view entry : base::tokens(*text, "/", kMaxOpponents)) {
        // The text "3,Ann" gives job 3 and the name "Ann".
        const base::Fields fields = base::split(entry, ',', 2);
        opponents.push_back({fields.number(0), fields.text(1)});
    }
    return opponents;
}

WaitingRoom readWaitingRoom(const netMessage& message) {
    return {.wins = message.recog(),
            .current = message.param1(),
            .total = message.param2(),
            .seconds = secondsOf(message.param3())};
}

FightRoom readFightRoom(const netMessage& message) {
    return {.figure = message.recog(), .seconds = secondsOf(message.param1()), .dead = message.param2() == 1};
}

FightResult readFightResult(const netMessage& message) {
    return {.code = message.recog(), .seconds = secondsOf(message.param1())};
}

std::optional<Versus> readVersus(const netMessage& message) {
    auto opponents = parseOpponents(message.body());
    if (!opponents) return std::nullopt;
    return Versus{.opponents = std::move(*opponents), .seconds = secondsOf(message.param1())};
}

}  // namespace pvp
