// The field bosses' messages and records.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace field_boss {

enum MessageId { kListRequest = 5283, kList = 6119 };

struct MonsterData {
    int id = 0;
    std::string name;  // up to its first "1"
    std::string mapCode;
    std::string description;
    std::vector<std::string> drops;
    bool alive = false;
    int level = 0;
    int monsterId = 0;
    int respawnSeconds = 0;  // 0 while it is alive; the wire's unsigned seconds, at most INT32_MAX
    int x = 0;
    int y = 0;
    int scaleX = 0;  // in percent
    int scaleY = 0;
};

// A record of 268 bytes; what a shorter one lacks reads as 0.
MonsterData parseMonster(std::string_view record);
// By boss id; of two records of one id the first stays. A record cut short ends the list.
std::map<int, MonsterData> parseBosses(std::string_view body);

}  // namespace field_boss
