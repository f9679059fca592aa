// The pictures of the VIP windows, and the short lines of texts, digits and icons that they are full of.
#pragma once

#include <initializer_list>

#include "common/kit/widget_kit.h"

namespace vip {

struct Piece {
    engine::Ref<engine::Node> node;
    int gap = 0;  // before it
};

inline constexpr int kIconGap = 5;

// The path of a picture in the VIP windows' folder.
std::string art(std::string_view name);

Piece words(std::string_view text, engine::Color color);
Piece digits(int64_t number, std::string_view atlas, engine::Size glyph);
Piece picture(std::string_view name, int gap = 0);
Piece ingotIcon();

// Replaces what `holder` shows by a line whose point `anchor` lies at the holder's origin.
void showLine(engine::Node& holder, engine::Vec2 anchor, std::initializer_list<Piece> pieces);

// `part` of `whole` in whole percent; 0 when `whole` is 0.
int64_t wholePercent(int part, int whole);

}  // namespace vip
