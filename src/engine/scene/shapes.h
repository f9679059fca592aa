// Nodes that draw plain colour, and the sweep that uncovers a picture.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// A filled rectangle in the node's colour and opacity.
class ColorRect : public Node {
public:
    explicit ColorRect(Size size = {}, Color color = kWhite, int opacity = 255);

    // The inverted clip: leaves this part, in the node's own space, unfilled.
    void setHole(std::optional<Rect> hole) { hole_ = hole; }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;

private:
    std::optional<Rect> hole_;
};

// Straight lines in the node's own space.
class Lines : public Node {
public:
    void addLine(Vec2 from, Vec2 to, float thickness, Color color, int opacity = 255);
    void clear() { lines_.clear(); }
    size_t lineCount() const { return lines_.size(); }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;

private:
    struct Line {
        Vec2 from;
        Vec2 to;
        float thickness;
        Color color;
        int opacity;
    };
    std::vector<Line> lines_;
};

// Shows a percentage of a picture. Anchored at its centre.
class Sweep : public Node {
public:
    enum class Kind { Clockwise, CounterClockwise, FromLeft, FromRight, FromBottom, FromTop, FromMiddle };

    Sweep() = default;
    // The radial kinds start at twelve o'clock; FromMiddle grows to the left and the right.
    Sweep(std::string_view imagePath, Kind kind);
    Sweep(Ref<const SpriteFrame> frame, Kind kind);

    float percent() const { return percent_; }
    void setPercent(float percent);
    const Ref<const SpriteFrame>& frame() const { return frame_; }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;

private:
    Ref<const SpriteFrame> frame_;
    Kind kind_ = Kind::Clockwise;
    float percent_ = 0;
};

}  // namespace engine
