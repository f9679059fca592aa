// The hang-up robot, which fights and loots for the player. Switched on or not, it drinks potions and keeps a
// wizard's shield up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class robotOperate {
public:
    // When to drink, and what.
    struct Potion {
        float threshold = 0;  // a fraction of the maximum
        int itemType = 0;
    };

    static robotOperate* Inst();
    robotOperate();

    bool isRunning() const { return running_; }
    void EnableRobotRun(bool on);
    void EnableAutoDrug(bool on) { drinks_ = on; }
    // Only monsters of that name are chosen; an empty name allows any.
    void SetPickMonsterCategory(std::string_view name) { monsterName_ = name; }

    // Each of the setters also stores its value.
    const Potion& hpPotion() const { return hpPotion_; }
    const Potion& mpPotion() const { return mpPotion_; }
    void SetAutoDrugHPPercent(float fraction);
    void SetAutoDrugMPPercent(float fraction);
    void SetHPDrugItem(int itemType);
    void SetMPDrugItem(int itemType);
    void SetSkillSingle(int skillId);
    void SetSkillGroup(int skillId);

    void Tick(float dt);
    void Cleanup();

private:
    void loadRoleSkills();
    void postActionCompleted(uint8_t action);
    void startFight();
    void autoDrugHPMP() const;

    bool running_ = false;
    bool drinks_ = true;
    float secondsSincePotionCheck_ = 0;
    Potion hpPotion_;
    Potion mpPotion_;
    int singleSkill_ = -1;
    int groupSkill_ = -1;
    std::string monsterName_;
};
