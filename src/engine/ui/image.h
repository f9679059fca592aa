// A picture that can be touched, stretched or nine-sliced.
#pragma once

#include "engine/ui/face.h"
#include "engine/ui/widget.h"

namespace engine {

// As large as its picture until it is given a size; from then on every picture is stretched to that.
class Image : public Widget {
public:
    explicit Image(std::string_view imagePath = {});

    // A picture that cannot be loaded is reported and leaves the image empty, as an empty path does.
    bool setImage(std::string_view imagePath);
    void setFrame(Ref<const SpriteFrame> frame);
    const std::string& imagePath() const;
    const Face& face() const { return face_; }
    // Takes the size of each picture again.
    void useImageSize();
    // Without a border, a third of the picture on each side.
    void setNineSlice(std::optional<Insets> border = {});
    void setFlip(bool x, bool y = false);

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return static_cast<bool>(face_); }

private:
    Face face_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
