// One picture of a widget, drawn stretched or nine-sliced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/fwd.h"
#include "engine/geometry.h"

namespace engine {

struct Paint;

class Face {
public:
    explicit Face(std::string_view path = {}) { load(path); }

    // An empty path, or a picture that cannot be loaded, leaves the face empty. Returns whether it loaded.
    bool load(std::string_view path);
    void setFrame(Ref<const SpriteFrame> frame);
    // Holds for every later picture too. Without a border, a third of the picture on each side.
    void setNineSlice(std::optional<Insets> border);

    explicit operator bool() const { return frame_ != nullptr; }
    const std::string& path() const { return path_; }
    const Ref<const SpriteFrame>& frame() const { return frame_; }
    Size size() const;

    void draw(Canvas& canvas, Rect target, const Paint& paint) const;
    // Draws what lies between two fractions of the target's width. A nine-slice keeps both its ends.
    void drawSpan(Canvas& canvas, Rect target, float from, float to, const Paint& paint) const;
    // `source` is in the picture's pixels, from its top-left corner.
    void drawPart(Canvas& canvas, Rect source, Rect target, const Paint& paint) const;

private:
    std::string path_;
    Ref<const SpriteFrame> frame_;
    std::optional<Insets> border_;
    bool sliced_ = false;
};

}  // namespace engine
