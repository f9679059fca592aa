/*
 * Shows one picture, stretched to the node's size. The constructors and setters that take a
 * picture all end in setFrame(), which keeps frame and size in step, and draw() reads both.
 */
#include "engine/scene/sprite.h"

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

Sprite::Sprite() {
    Node::setAnchor(kCenter);
}

Sprite::Sprite(std::string_view imagePath) : Sprite() {
    setImage(imagePath);
}

Sprite::Sprite(const Ref<Texture>& texture) : Sprite(SpriteFrame::of(texture)) {}

Sprite::Sprite(Ref<const SpriteFrame> frame) : Sprite() {
    setFrame(std::move(frame));
}

bool Sprite::setImage(std::string_view imagePath) {
    setTexture(imagePath.empty() ? nullptr : textures::load(imagePath));
    return frame_ != nullptr;
}

void Sprite::setTexture(const Ref<Texture>& texture) {
    setFrame(SpriteFrame::of(texture));
}

void Sprite::setFrame(Ref<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    // Replaces any size set before, so a different size must be set after the picture; draw() then
    // stretches the frame to it.
    Node::setSize(frame_ ? frame_->size : Size());
}

void Sprite::setFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
}

Ref<Node> Sprite::cloneSelf() const {
    return std::make_shared<Sprite>(*this);
}

void Sprite::draw(Canvas& canvas) {
    if (!frame_) return;
    canvas.drawFrame(*frame_, {{}, size()}, {.flipX = flipX_, .flipY = flipY_, .additive = additive_});
}

}  // namespace engine
