// A picture in the scene that takes no touches.
#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

// Anchored at its centre, and as large as its frame before trimming.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view imagePath);
    explicit Sprite(const Ref<Texture>& texture);
    explicit Sprite(Ref<const SpriteFrame> frame);

    // A picture that cannot be loaded is reported and leaves the sprite empty. Returns whether it loaded.
    bool setImage(std::string_view imagePath);
    void setTexture(const Ref<Texture>& texture);
    void setFrame(Ref<const SpriteFrame> frame);
    const Ref<const SpriteFrame>& frame() const { return frame_; }
    // Mirrors the picture within the sprite's size; children stay as they are.
    void setFlip(bool x, bool y = false);
    bool isFlippedX() const { return flipX_; }
    // Adds its light to what lies below instead of covering it.
    void setAdditive(bool additive) { additive_ = additive; }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return frame_ != nullptr; }

private:
    Ref<const SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
};

}  // namespace engine
