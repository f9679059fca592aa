// What a skill effect is made of, as its file below skill/ describes it.
#pragma once

#include <cstdint>

namespace engine {
struct XmlElement;
}

// A description that was never read shows animation 0 three times.
struct EffectDescription {
    static constexpr int kNoAnimation = -1;

    int castAnimation = 0;
    int projectileAnimation = 0;
    int hitAnimation = 0;
    float delay = 0;  // seconds before the cast
    int castDirections = 1;
    // Packed codes; 0 for none.
    int32_t castSound = 0;
    int32_t hitSound = 0;
};

// Attributes count by position, whatever their names, and a missing one is empty.
EffectDescription readEffectDescription(const engine::XmlElement& element);
EffectDescription skillDescLoad(int effectId);
