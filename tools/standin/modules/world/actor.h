// Anything that stands on a map, and the messages that show it to the client.
#pragma once

#include <cstdint>
#include <string>

#include "standin/link/wire.h"
#include "standin/modules/world/population.h"

namespace standin {

enum class ActorKind { Player, Monster, Npc, Drop, Portal };

constexpr int kFacingDown = 4;
constexpr float kMonsterStepSeconds = 0.7F;

struct Actor {
    int id = 0;
    ActorKind kind = ActorKind::Monster;
    std::string name;
    Cell cell;
    int direction = kFacingDown;
    int look = 0;  // a player's cloth, a drop's icon
    int level = 1;
    int hp = 1;
    int maxHp = 1;
    uint32_t status = 0;  // the client's buff bits

    // Players
    int sex = 0;
    int weapon = 0;
    int wings = 0;
    std::string guild;

    // Monsters
    const Species* species = nullptr;
    Cell home;
    bool engaged = false;  // set by whoever takes over its movement; it then stops wandering

    // Drops
    int owner = 0;  // 0 for anyone
    int amount = 1;

    bool isAlive() const { return hp > 0; }
    // Cloth, weapon and sex, as messages 27, 41, 50, 615 and 619 carry them.
    int lookWord() const;
    // Name, guild and titles, as messages 10 and 42 carry them.
    std::string nameText() const;
};

Actor makeMonster(const Species& species, Cell home);

Message appearMessage(const Actor& actor);
Message vanishMessage(const Actor& actor);

}  // namespace standin
