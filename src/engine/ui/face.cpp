/*
 * Holds one picture and draws it stretched, nine-sliced or in part. load() or setFrame() picks the
 * frame, setNineSlice() sets a mode that outlives later pictures, and the draw methods hand the
 * frame's texture to the canvas, or do nothing while there is none.
 */
#include "engine/ui/face.h"

#include "engine/render/canvas.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"

namespace engine {

bool Face::load(std::string_view path) {
    // The name of a loaded sprite frame serves as a path too.
    frame_ = frames::find(path);
    if (!frame_ && !path.empty()) frame_ = SpriteFrame::of(textures::load(path));
    path_ = path;
    return frame_ != nullptr;
}

void Face::setFrame(Ref<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    path_.clear();
}

void Face::setNineSlice(std::optional<Insets> border) {
    sliced_ = true;
    border_ = border;
}

Size Face::size() const {
    return frame_ ? frame_->size : Size();
}

void Face::draw(Canvas& canvas, Rect target, const Paint& paint) const {
    if (!frame_ || !frame_->texture || target.size.width <= 0 || target.size.height <= 0) return;
    const bool wholePicture = frame_->rect.size == frame_->texture->size();
    // The nine-slice call takes a whole texture and no source rectangle, so a frame that covers
    // only part of its texture is stretched instead.
    if (!sliced_ || !wholePicture) return canvas.drawFrame(*frame_, target, paint);

    const float across = std::floor(size().width / 3);
    const float down = std::floor(size().height / 3);
    canvas.drawNineSlice(*frame_->texture, border_.value_or(Insets{across, down, across, down}), target,
                         paint);
}

void Face::drawSpan(Canvas& canvas, Rect target, float from, float to, const Paint& paint) const {
    if (to <= from) return;
    const auto span = [&](Rect whole) {
        return Rect(whole.at(from, 0), {whole.size.width * (to - from), whole.size.height});
    };
    // A nine-slice is fitted into the narrower span. A plain picture is cut along with the target:
    // 0.25 to 0.75 of a target 200 wide shows the middle half of the picture, 100 wide.
    if (sliced_) return draw(canvas, span(target), paint);
    drawPart(canvas, span({{}, size()}), span(target), paint);
}

void Face::drawPart(Canvas& canvas, Rect source, Rect target, const Paint& paint) const {
    if (!frame_ || !frame_->texture) return;
    canvas.drawImage(*frame_->texture, {frame_->rect.origin + source.origin, source.size}, target, paint);
}

}  // namespace engine
