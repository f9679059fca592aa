// A run of frames as one element of an animation's configuration describes it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "world/animation/anim_data.h"

class FrameRun {
public:
    // The picture of a frame number, or null to leave the frame out.
    using PictureOf = std::function<engine::Ref<const engine::SpriteFrame>(int number)>;
    // Turns an entry of the offset list into the place of the picture's bottom-left corner.
    using Placement = engine::Vec2 (*)(engine::Vec2 entry, float pictureHeight);

    // The attributes' texts; `offsets` is "x,y|x,y|...", and an entry that it lacks is (0, 0).
    FrameRun(std::string_view count, std::string_view framesPerSecond, std::string_view offsets,
             float speed = 1);

    // The run with this index, counted in whole runs from frame number 0. Null without frames or a rate.
    engine::Ref<const FrameAnimation> build(int index, const PictureOf& pictureOf, Placement place) const;

private:
    int count_;
    float framesPerSecond_;
    std::vector<engine::Vec2> offsets_;
};
