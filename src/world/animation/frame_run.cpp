/*
 * Turns the count, rate and offset texts of a configuration element into numbers once, then cuts
 * animations out of them on request. Callers supply the picture lookup and the corner rule, so the
 * picture and sheet loaders share the checks and the frame numbering.
 */
#include "world/animation/frame_run.h"

#include "base/text.h"
#include "engine/render/sprite_frame.h"

namespace {

constexpr int kMaxFrames = 512;
constexpr float kMaxFramesPerSecond = 1000;

}  // namespace

FrameRun::FrameRun(std::string_view count, std::string_view framesPerSecond, std::string_view offsets,
                   float speed)
    : count_(base::toInt(count)), framesPerSecond_(base::toFloat(framesPerSecond) * speed) {
    for (const auto entry : base::tokens(offsets, "|")) {
        const auto numbers = base::split(entry, ',');
        offsets_.emplace_back(numbers.number(0), numbers.number(1));
    }
}

engine::Ref<const FrameAnimation> FrameRun::build(int index, const PictureOf& pictureOf,
                                                  Placement place) const {
    // Settled before the division below; a rate of 0 or NaN fails here.
    const bool hasRate = framesPerSecond_ > 0 && framesPerSecond_ <= kMaxFramesPerSecond;
    if (!hasRate || count_ <= 0 || count_ > kMaxFrames) return nullptr;

    auto animation = std::make_shared<FrameAnimation>();
    animation->secondsPerFrame = 1 / framesPerSecond_;
    // Numbers run on from one index to the next: with a count of 6, index 2 covers frames 12 to 17
    // and takes entries 12 to 17 of the offset list.
    for (int number = index * count_; number < (index + 1) * count_; ++number) {
        const auto picture = pictureOf(number);
        if (!picture) continue;
        const auto entry = number < std::ssize(offsets_) ? offsets_[number] : engine::Vec2();
        animation->addFrame(*picture, place(entry, picture->size.height));
    }
    return animation->frames.empty() ? nullptr : animation;
}
