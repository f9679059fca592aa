// What each skill does once the stand-in has accepted it.
#pragma once

#include "standin/modules/combat/battle.h"
#include "standin/modules/combat/skill_book.h"

namespace standin {

struct Aim {
    int targetId = 0;
    Cell cell;
};

// The damage follows a moment later, as the client's effect lands.
void performSkill(Battle& battle, const SkillKind& skill, Aim aim);
// Three cells ahead, or as far as the way is clear.
void performDash(Battle& battle, int direction);

}  // namespace standin
