// The messages about the main player, and the parsing of their bodies.
#pragma once

#include <optional>
#include <string_view>

#include "world/player/player_sample.h"

namespace player_protocol {

enum MessageId {
    kMoveRefused = 28,
    kPower = 36,
    kName = 42,
    kExperience = 44,
    kCreate = 50,
    kProperties = 52,
    kHpMp = 53,
    kBindGold = 55,
    kSkillAdded = 210,
    kSkillList = 211,
    kTakenOn = 615,
    kTakeOnRefused = 616,
    kTakenOff = 619,
    kTakeOffRefused = 620,
    kSkillRaised = 640,
    kGold = 653,
    kLuck = 654,
    kBuffStatus = 657,
    kSpecial = 752,
    kOtherCurrencies = 864,
    kForgeCurrencies = 951,
    kNobleSkillActivated = 952,
    kRevivePrompt = 3199,
    kPassiveSkill = 3202,
    kPkValue = 6069,
    kSkillPoints = 6103,
    kPassiveSkillList = 6104,
    kMapRules = 20002,
    kPkMode = 20040,

    kPlayerBound = 81,
    kDiscardItem = 1000,
    kTakeOn = 1003,
    kTakeOff = 1004,
    kUseItem = 1006,
    kNpcCommand = 1011,
    kWalk = 3011,
    kRun = 3013,
};

// The longest text that the server may send as a body.
inline constexpr size_t kMaxTextBody = 4095;

// The two records of kProperties. They view the body.
struct PropertyRecords {
    std::string_view numbers;
    std::string_view text;
};

// Nothing when a record is overlong or runs past the body. The text may be absent.
std::optional<PropertyRecords> splitProperties(std::string_view body);
// Level, attribute ranges, HP, MP and experience. Bytes that the record lacks count as 0.
void readPropertyNumbers(std::string_view record, PlayerSample& sample);
// False, with nothing changed, unless the text has all five fields.
bool readPropertyText(std::string_view text, PlayerSpecial& special);

// Nothing for an overlong body. Bytes that a short one lacks count as 0, and so does an interval below 0.
std::optional<PlayerStrange> parseMapRules(std::string_view body);

// The guild in the name text "name\flag,guild^..."; empty for none.
std::string_view guildOfNameText(std::string_view text);

}  // namespace player_protocol
