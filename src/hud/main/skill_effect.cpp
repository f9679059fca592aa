/*
 * Draws a ring of twenty red segments about (200, 200), a spoke from its first corner, and a line
 * from (40, 40) to the centre.
 */
#include "hud/main/skill_effect.h"

#include <numbers>

using namespace engine;

namespace {

constexpr Vec2 kCentre{200, 200};
constexpr Vec2 kLineStart{40, 40};
constexpr float kRadius = 50;
constexpr float kStartRadians = 180;
constexpr int kSegments = 20;

Vec2 corner(int index) {
    const float angle = kStartRadians + 2 * std::numbers::pi_v<float> * static_cast<float>(index) / kSegments;
    return kCentre + Vec2(std::cos(angle), std::sin(angle)) * kRadius;
}

}  // namespace

SkillEffect::SkillEffect() {
    // corner(20) lies a full turn after corner(0), so the last segment closes the ring.
    for (int index = 0; index < kSegments; ++index) addLine(corner(index), corner(index + 1), 1, kRed);
    addLine(corner(0), kCentre, 1, kRed);
    addLine(kLineStart, kCentre, 1, kRed);
}
