// How those fight that the role does not steer: the monsters that it has provoked, and its guardian.
#pragma once

namespace standin {

class Battle;

// Lets each of them act whose turn has come.
void moveFighters(Battle& battle);

}  // namespace standin
