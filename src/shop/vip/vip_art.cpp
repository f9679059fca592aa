/*
 * Makes the nodes that the VIP windows are drawn with, and sets them out as one line in a holder
 * node.
 */
#include "shop/vip/vip_art.h"

#include "common/widgets/line_layout.h"

using namespace engine;

namespace vip {
namespace {
constexpr float kFontSize = 20;
}

std::string art(std::string_view name) {
    return uiImage(std::string("layers_ui/vip_layer/").append(name));
}

Piece words(std::string_view text, Color color) {
    return {make<Text>(text, kFontSize, color)};
}

Piece digits(int64_t number, std::string_view atlas, Size glyph) {
    return {make<Digits>(std::to_string(number), art(atlas), glyph)};
}

Piece picture(std::string_view name, int gap) {
    return {make<Image>(art(name)), gap};
}

Piece ingotIcon() {
    return {make<Image>(uiImage("public_ui/p_m_yuanbao")), kIconGap};
}

void showLine(Node& holder, Vec2 anchor, std::initializer_list<Piece> pieces) {
    // Lets callers redraw a line as often as they like without stacking it on the old one.
    holder.removeAllChildren();
    auto* line = holder.add<LineLayout>();
    for (const Piece& piece : pieces) line->addNode(piece.node, piece.gap);
    line->updateLayout();
    line->place({0, 0}, anchor);
}

int64_t wholePercent(int part, int whole) {
    // Widened before the multiplication, which would overflow an int for a part above about 21
    // million. The division drops the fraction: 2 of 3 gives 66.
    return whole == 0 ? 0 : int64_t{part} * 100 / whole;
}

}  // namespace vip
