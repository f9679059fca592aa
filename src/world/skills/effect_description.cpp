/*
 * Turns the numbered XML file of a skill effect into an EffectDescription. skillDescLoad opens the
 * file and hands its elements to readEffectDescription, which takes the attributes by position; a
 * file that can't be read leaves the defaults.
 */
#include "world/skills/effect_description.h"

#include "base/format.h"
#include "base/text.h"
#include "common/util/packed_code.h"
#include "engine/io/xml.h"

namespace {

// Positions count from 0, and the one at 0 is not read here.
enum Attribute { kCast = 1, kProjectile, kHit, kDelayMs, kDirectionCounts, kCastSound, kHitSound };

constexpr size_t kSoundCodeLength = 4;
constexpr size_t kPartCount = 3;

int animationOf(std::string_view text) {
    // An empty attribute means no animation (-1), which differs from "0", the animation numbered
    // 0.
    return text.empty() ? EffectDescription::kNoAnimation : base::toInt(text);
}

int32_t soundOf(std::string_view text) {
    return text.size() == kSoundCodeLength ? packCode(text) : 0;
}

}  // namespace

EffectDescription readEffectDescription(const engine::XmlElement& element) {
    // Only the cast's count matters: a projectile is turned, and a hit looks the same from all sides.
    const base::Fields directions = base::tokens(element.attributeAt(kDirectionCounts), ",");
    // A delay of 500 becomes 0.5 seconds. Direction counts of "8,1,1" give 8 cast directions, but
    // "8" alone gives 1, because fewer than three parts are not accepted.
    return {.castAnimation = animationOf(element.attributeAt(kCast)),
            .projectileAnimation = animationOf(element.attributeAt(kProjectile)),
            .hitAnimation = animationOf(element.attributeAt(kHit)),
            .delay = base::toFloat(element.attributeAt(kDelayMs)) / 1000,
            .castDirections = directions.size() >= kPartCount ? directions.number(0) : 1,
            .castSound = soundOf(element.attributeAt(kCastSound)),
            .hitSound = soundOf(element.attributeAt(kHitSound))};
}

EffectDescription skillDescLoad(int effectId) {
    EffectDescription description;
    // Effect 7 is read from 007.xml. Each element replaces the whole description, so with several
    // the last one counts.
    if (const auto root = engine::readXml(base::format("android/zhcn/skill/%03d.xml", effectId)))
        root->forEach(
            [&](const engine::XmlElement& element) { description = readEffectDescription(element); });
    return description;
}
