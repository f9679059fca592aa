/*
 * A widget that shows one Face over its whole area. Each change of picture passes the face's size
 * on to fitTo(), and draw() stretches the face over the size the widget then has.
 */
#include "engine/ui/image.h"

#include "engine/render/canvas.h"

namespace engine {

Image::Image(std::string_view imagePath) {
    setImage(imagePath);
}

Ref<Node> Image::cloneSelf() const {
    return std::make_shared<Image>(*this);
}

bool Image::setImage(std::string_view imagePath) {
    const bool loaded = face_.load(imagePath);
    fitTo(face_.size());
    return loaded;
}

void Image::setFrame(Ref<const SpriteFrame> frame) {
    face_.setFrame(std::move(frame));
    fitTo(face_.size());
}

const std::string& Image::imagePath() const {
    return face_.path();
}

void Image::useImageSize() {
    // Comes first, because a size that was given would otherwise hold against the picture's.
    forgetGivenSize();
    fitTo(face_.size());
}

void Image::setNineSlice(std::optional<Insets> border) {
    face_.setNineSlice(border);
}

void Image::setFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
}

void Image::draw(Canvas& canvas) {
    face_.draw(canvas, {{}, size()}, {.flipX = flipX_, .flipY = flipY_});
}

}  // namespace engine
