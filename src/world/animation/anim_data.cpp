/*
 * Copies each picture before shifting its trim, so the original stays as it was; y is negated.
 */
#include "world/animation/anim_data.h"

#include "engine/render/sprite_frame.h"

void FrameAnimation::addFrame(const engine::SpriteFrame& picture, engine::Vec2 offset) {
    auto frame = std::make_shared<engine::SpriteFrame>(picture);
    frame->trim += {offset.x, -offset.y};
    frames.push_back(std::move(frame));
    lastFrameBox = {offset, picture.size};
}
