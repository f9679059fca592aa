// The show data that activity NPCs send, and the choices that go back to them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/kit/reward.h"

namespace activity_npc {

enum MessageId { kShowData = 1011, kSiegeRequest = 9010 };

// What the show data's Param1 says it holds.
enum Kind { kZmg = 1, kHlsy = 2, kFmmj = 3, kSiege = 4, kDreamLand = 5, kZgjd = 6, kBscl = 7 };

// A body this long or longer is refused.
constexpr size_t kBodyLimit = 2048;
// A choice body holds at most this many bytes.
constexpr size_t kChoiceLimit = 99;

using RewardData = Reward;

struct ZmgShowData {
    std::string difficulty;
    std::string bossName;
    int bossLevel = 0;
    int needLevel = 0;
    int animation = 0;
    int scaleX = 0;  // in percent
    int scaleY = 0;
    int costItem = 0;
    int costCount = 0;
    int ownedCount = 0;
    std::vector<RewardData> rewards;
    std::string label;
    std::string description;
};

// One difficulty of the demon realm or of either team instance.
struct InstanceShowData {
    int difficulty = 0;
    std::string bossName;
    int bossLevel = 0;
    int needLevel = 0;
    int animation = 0;
    int scaleX = 0;
    int scaleY = 0;
    int entriesLeft = 0;
    std::string description;
    std::vector<RewardData> rewards;
    int sweepFigure = 0;
    std::string label;
};
using FmmjShowData = InstanceShowData;
using ZgjdShowData = InstanceShowData;
using BsclShowData = InstanceShowData;

struct hlsyLevelData {
    int number = 0;
    std::string name;
    int unshown = 0;
    int icon = 0;
    int state = 0;  // 1 selected, 2 finished
};

struct HlsyShowData {
    int currentStage = 0;
    int secondFigure = 0;
    std::vector<hlsyLevelData> stages;
    int resetFigure = 0;
    bool resetAllowed = false;
    bool challengeAllowed = false;
    bool skipAllowed = false;
    std::string label;
};

struct DreamLandLevelData {
    std::string bossName;  // kept whole
    int bossLevel = 0;
    int animation = 0;
    int scaleX = 0;
    int scaleY = 0;
    std::vector<RewardData> rewards;
    std::string description;
    std::string stateText;  // "0" counts as empty
};

struct DreamLandShowData {
    std::vector<DreamLandLevelData> levels;
    std::string label;
    int gold = 0;
    int ingots = 0;
};

// Skips leading "1" characters and ends the name before the next one.
std::string cutName(std::string_view field);

// Each parser takes the body up to its first zero byte. Empty fields vanish, so the later ones move up; a
// field that is missing reads as 0 or empty, and surplus records or fields are dropped.
std::vector<ZmgShowData> parseZmg(std::string_view body);
std::vector<InstanceShowData> parseFmmj(std::string_view body);
// The two team instances list their fields in another order and name their rewards alone.
std::vector<InstanceShowData> parseTeamInstance(std::string_view body);
HlsyShowData parseHlsy(std::string_view body);
DreamLandShowData parseDreamLand(std::string_view body);

// "label,value" and "label,value,1", cut to the longest choice body.
std::string choice(std::string_view label, int value);
std::string sweepChoice(std::string_view label, int difficulty);

}  // namespace activity_npc
