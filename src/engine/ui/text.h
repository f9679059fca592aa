// The widgets that show text: plain, as digit pictures, and as one line of several colours.
#pragma once

#include "engine/ui/face.h"
#include "engine/ui/widget.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Its colour is the node's. As large as its text, at once, until it is given an area.
class Text : public Widget {
public:
    explicit Text(std::string_view text = {}, float fontSize = 20, Color color = kWhite);

    const std::string& text() const;
    void setText(std::string_view text);
    float fontSize() const;
    void setFontSize(float fontSize);
    // Wraps at the area's width. A height of 0 grows with the text; 0 by 0 removes the area.
    void setArea(Size area);
    Size area() const;
    // The same as setArea.
    void setSize(Size size) override;
    // What the lines take, whatever the area.
    Size textSize() const;
    void setAlign(Align align);
    void setVAlign(VAlign align);
    // A width of 0 removes it.
    void setOutline(float width, Color color = kBlack);
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return outlineColor_; }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return !text_.empty(); }

private:
    struct Line {
        size_t start;  // in bytes of the text
        size_t length;
        float width;
    };

    void breakLines();
    // An `outline` above 0 draws the outline of that width instead of the text.
    void drawLines(Canvas& canvas, float outline, Color color) const;

    std::string text_;
    std::vector<Line> lines_;
    Size area_;
    Size textSize_;
    float fontSize_;
    float outlineWidth_ = 0;
    Color outlineColor_ = kBlack;
    Align align_ = Align::Left;
    VAlign valign_ = VAlign::Top;
};

// Text drawn from a strip of equally wide glyphs in character order.
class Digits : public Widget {
public:
    Digits();
    Digits(std::string_view text, std::string_view imagePath, Size glyph, char first = '0');

    void setAtlas(std::string_view imagePath, Size glyph, char first = '0');
    const std::string& text() const;
    void setText(std::string_view text);
    const Face& atlas() const { return atlas_; }

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return !text_.empty(); }

private:
    Face atlas_;
    std::string text_;
    Size glyph_;
    char first_ = '0';
};

// Pieces side by side on one line, their bottoms level. As large as its pieces.
class RichText : public Widget {
public:
    Text* addText(std::string_view text, float fontSize, Color color = kWhite);
    void addNode(const Ref<Node>& node);
    void clear();
    // The text pieces joined.
    std::string text() const;

protected:
    Ref<Node> cloneSelf() const override;
    void draw(Canvas& canvas) override;
    bool drawsContent() const override { return true; }

private:
    void arrange();
};

}  // namespace engine
