#include "engine/ui/text.h"

#include "engine/text/font.h"

namespace engine {
namespace {

// The share of the spare room that lies before the text: both alignments list start, centre, end.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

// --- Text

Text::Text(std::string_view text, float fontSize, Color color) : text_(text), fontSize_(fontSize) {
    Node::setColor(color);
    breakLines();
}

Ref<Node> Text::cloneSelf() const {
    return std::make_shared<Text>(*this);
}

const std::string& Text::text() const {
    return text_;
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    breakLines();
}

float Text::fontSize() const {
    return fontSize_;
}

void Text::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    breakLines();
}

void Text::setArea(Size area) {
    area_ = area;
    breakLines();
}

Size Text::area() const {
    return area_;
}

void Text::setSize(Size size) {
    setArea(size);
}

Size Text::textSize() const {
    return textSize_;
}

void Text::setAlign(Align align) {
    align_ = align;
}

void Text::setVAlign(VAlign align) {
    valign_ = align;
}

void Text::setOutline(float width, Color color) {
    outlineWidth_ = width;
    outlineColor_ = color;
}

void Text::breakLines() {
    lines_.clear();
    textSize_ = {};
    if (!text_.empty()) {
        for (const std::string_view line : font::wrap(text_, fontSize_, area_.width)) {
            const size_t start = line.empty() ? 0 : line.data() - text_.data();
            lines_.push_back({start, line.size(), font::lineWidth(line, fontSize_)});
            textSize_.width = std::max(textSize_.width, lines_.back().width);
        }
        textSize_.height = font::lineHeight(fontSize_) * static_cast<float>(lines_.size());
    }
    Node::setSize({area_.width > 0 ? area_.width : textSize_.width,
                   area_.height > 0 ? area_.height : textSize_.height});
}

void Text::draw(Canvas& canvas) {
    if (lines_.empty()) return;
    if (outlineWidth_ > 0) drawLines(canvas, outlineWidth_, outlineColor_);
    drawLines(canvas, 0, kWhite);
}

void Text::drawLines(Canvas& canvas, float outline, Color color) const {
    const float lineHeight = textSize_.height / static_cast<float>(lines_.size());
    float y = height() - (height() - textSize_.height) * shareBefore(valign_);
    for (const Line& line : lines_) {
        y -= lineHeight;
        const Vec2 origin((width() - line.width) * shareBefore(align_), y);
        const std::string_view shown = std::string_view(text_).substr(line.start, line.length);
        if (outline > 0) {
            font::drawOutline(canvas, shown, fontSize_, origin, outline, {.color = color});
        } else {
            font::drawLine(canvas, shown, fontSize_, origin, {.color = color});
        }
    }
}

// --- Digits

Digits::Digits() = default;

Digits::Digits(std::string_view text, std::string_view imagePath, Size glyph, char first) : text_(text) {
    setAtlas(imagePath, glyph, first);
}

Ref<Node> Digits::cloneSelf() const {
    return std::make_shared<Digits>(*this);
}

void Digits::setAtlas(std::string_view imagePath, Size glyph, char first) {
    atlas_.load(imagePath);
    glyph_ = glyph;
    first_ = first;
    setText(text_);
}

const std::string& Digits::text() const {
    return text_;
}

void Digits::setText(std::string_view text) {
    text_ = text;
    Node::setSize({glyph_.width * static_cast<float>(text_.size()), glyph_.height});
}

void Digits::draw(Canvas& canvas) {
    Rect target({}, glyph_);
    for (const char character : text_) {
        const Rect source({glyph_.width * static_cast<float>(character - first_), 0}, glyph_);
        // A character that the strip lacks leaves a gap.
        if (source.left() >= 0 && source.right() <= atlas_.size().width)
            atlas_.drawPart(canvas, source, target, {});
        target.origin.x += glyph_.width;
    }
}

// --- RichText

Ref<Node> RichText::cloneSelf() const {
    return std::make_shared<RichText>(*this);
}

Text* RichText::addText(std::string_view text, float fontSize, Color color) {
    const auto piece = make<Text>(text, fontSize, color);
    addNode(piece);
    return piece.get();
}

void RichText::addNode(const Ref<Node>& node) {
    addChild(node);
    arrange();
}

void RichText::clear() {
    removeAllChildren();
    arrange();
}

std::string RichText::text() const {
    std::string joined;
    for (const auto& piece : children()) {
        if (const auto* text = dynamic_cast<const Text*>(piece.get())) joined += text->text();
    }
    return joined;
}

// A piece may have changed its size since it was added.
void RichText::draw(Canvas&) {
    arrange();
}

void RichText::arrange() {
    Size total;
    for (const auto& piece : children()) {
        const Rect box = piece->bounds();
        piece->setPosition(piece->position() + Vec2(total.width, 0) - box.origin);
        total = {total.width + box.size.width, std::max(total.height, box.size.height)};
    }
    fitTo(total);
}

}  // namespace engine
