// A role's fights: dealing and taking damage, buffs, and whatever is to happen a moment later.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <vector>

#include "standin/modules/world/scene.h"

namespace standin {

// The ids that the client has names and icons for.
enum BuffId { kShieldBuff = 1, kVeilBuff = 2, kMendingBuff = 3, kSecondWindBuff = 4, kArmourBuff = 34 };

// A cheap view of the role's state that keeps the client informed of every change made through it.
class Battle {
public:
    using Event = std::function<void(Battle&)>;

    explicit Battle(Player& player);

    Player& player() const { return player_; }
    bool isRoleAlive() const;
    // The seconds that the role has been in the world.
    double now() const;
    // Leaving the map drops what has not happened yet.
    void after(double seconds, Event event);
    void advance(float seconds);
    void leaveMap();
    int roll(int low, int high);

    // The living monsters that may be fought, so not the role's guardian.
    Actor* findFoe(int id);
    std::vector<Actor*> foesAround(Cell centre, int reach);
    // Deals `percent` of the role's attack. Nothing for a foe that is gone by now.
    void hurtFoe(int id, int percent);
    void hurtRole(const Actor& attacker, int damage);
    // Up to `cells` straight away from the role.
    void throwBack(Actor& foe, int cells);
    // Each monster that has fallen since the last call.
    std::vector<Actor> takeKills();

    // `protection` is the percentage of damage that it turns aside. 0 seconds end the buff.
    void setBuff(int id, int seconds, int protection = 0);
    bool hasBuff(int id) const;
    void sendBuffs() const;

    // The role's summoned creature; null without one.
    Actor* guardian();
    void summonGuardian(int percent);
    int guardianPower() const;

    Scene scene;

private:
    struct State;

    void fellRole(const Actor& killer);

    Player& player_;
    State& state_;
};

}  // namespace standin
