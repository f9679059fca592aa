// The reinforcement tables and answers as the server sends them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace reinforcing {

// What a reinforcement level adds.
struct ReinforceData {
    static constexpr size_t kWireSize = 18;
    int level = 0;
    std::array<int16_t, 6> bonus{};  // low and high of attack, defence and magic defence
    int kind = 0;                    // 1 or 2
};

// What the next level costs, by the level it leads to.
struct ReinfoceCostData {
    static constexpr size_t kWireSize = 36;
    int level = 0;
    int32_t goldCost = 0;
    int32_t protectCost = 0;  // ingots, for an attempt that cannot fail
    int successRate = 0;      // percent
    int32_t inheritCost = 0;  // gold, to pass on a level of this value
};

// The bonus records of message 909 in order. A record that runs past the body is dropped and ends the list;
// one of a kind other than 1 or 2 is dropped.
std::vector<ReinforceData> parseBonusRows(std::string_view body);
// The cost records of message 5108. One that runs past the body keeps what it has, with the rest 0, and
// ends the list.
std::vector<ReinfoceCostData> parseCostRows(std::string_view body);
// Whether the evolution answer, 6128, tells of success; none for an empty body or one beyond 127 bytes.
std::optional<bool> parseEvolutionAnswer(std::string_view body);

}  // namespace reinforcing
