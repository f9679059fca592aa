// The main player's numbers as the server last reported them.
#pragma once

#include <cstdint>

enum Job { kWarrior = 0, kWizard = 1, kTaoist = 2 };

struct PlayerSample {
    int ingots = 0;  // the paid currency
    int gold = 0;
    int job = kWarrior;
    int vipLevel = 0;
    int pkValue = 0;
    int word3High = 0;  // travels beside the PK value
    int activityPoints = 0;
    int liutongbi = 0;    // trade coins
    int liquan = 0;       // gift coupons
    int shuijing = 0;     // crystals
    int zhizunScrap = 0;  // fragments of supreme equipment
    int shenqiScrap = 0;  // fragments of the divine artifact
    int yudaifu = 0;      // jade tallies
    int hunzhi = 0;       // soul value
    int gongxunzhi = 0;   // merit
    int zhanxuezhi = 0;   // battle blood
    int level = 0;
    int attr1Low = 0, attr1High = 0;  // defence
    int attr2Low = 0, attr2High = 0;  // magic defence
    int attr3Low = 0, attr3High = 0;  // physical attack
    int attr4Low = 0, attr4High = 0;  // magic attack
    int attr5Low = 0, attr5High = 0;  // taoist attack
    int hp = 0;
    int mp = 0;
    int maxHp = 0;
    int maxMp = 0;
    uint32_t exp = 0;
    uint32_t maxExp = 0;  // needed for the next level
};

// The comments say where the server puts each value.
struct PlayerSpecial {
    int magicResistance = 0;   // 752: low byte of Recog
    int accuracy = 0;          // 52: text field 1
    int poisonResistance = 0;  // 752: low byte of Param1
    int healthRecovery = 0;    // 752: bits 8 to 23 of Param1
    int agility = 0;           // 52: text field 0
    int manaRecovery = 0;      // 752: text field 4
    int criticalRate = 0;      // 52: text field 2
    int fightPower = 0;        // 52: text field 4
    int criticalDamage = 0;    // 52: text field 3, never negative
    int damageReduction = 0;   // shown, but never reported: always 0
};

// The rules of the current map.
struct PlayerStrange {
    int skillIntervalMs = 0;   // never below 0
    int attackIntervalMs = 0;  // never below 0
    bool forbidsPositionLinks = false;
    bool isActivityMap = false;
};
