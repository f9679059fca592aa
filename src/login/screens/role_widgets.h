// What the two views of the role screen share: the animated figures, and the sound of their buttons.
#pragma once

#include <functional>

#include "engine/fwd.h"

class actorSequenceFrameAnim;

namespace login {

constexpr int kJobCount = 3;
constexpr int kSexCount = 2;

// An unknown job or sex gives the male warrior.
int getAnimIDByJobAndSex(int job, int sex);

// Adds the looping figure with its feet at `place`'s origin.
actorSequenceFrameAnim& addFigure(engine::Node& place, int job, int sex);
// Adds the halo of a selected role around `place`'s origin, hidden.
actorSequenceFrameAnim& addHalo(engine::Node& place);

void onRoleButton(engine::Widget& button, std::function<void()> action);

}  // namespace login
