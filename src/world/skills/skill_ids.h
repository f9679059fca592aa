// The skills that the client treats in a way of their own.
#pragma once

#include <array>

namespace skill {

inline constexpr int kNone = -1;
inline constexpr int kPlainAttack = 0;

// Warrior
inline constexpr int kPowerStrike = 7;
inline constexpr int kThrust = 12;
inline constexpr int kCrescentSweep = 25;
inline constexpr int kBlazingBlade = 26;
inline constexpr int kDash = 27;
inline constexpr int kSunderWave = 61;

// Wizard
inline constexpr int kFireball = 1;
inline constexpr int kThunderbolt = 11;
inline constexpr int kFlameBurst = 23;
inline constexpr int kMagicShield = 31;
inline constexpr int kIceStorm = 33;
inline constexpr int kMeteorShower = 77;

// Taoist
inline constexpr int kVenom = 6;
inline constexpr int kSpiritTalisman = 13;
inline constexpr int kHolyArmour = 15;
inline constexpr int kSummon = 30;

// Cast at a cell, not at an actor.
inline constexpr std::array kGroundSkills{kHolyArmour, 19, 21, 22, 29, kIceStorm, kMeteorShower};

}  // namespace skill
