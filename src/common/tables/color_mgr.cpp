/*
 * Fills one map of colours by id, first from a built-in list and then from color.txt, and answers
 * lookups from it. The static helpers need no table: they convert colours between forms or switch
 * a node's grey effect.
 */
#include "common/tables/color_mgr.h"

#include <algorithm>

#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "engine/scene/node.h"

namespace {

// Quality 1 gives 0x407 and quality 6 gives 0x40C. Quality 0 gives 0x406, which the built-in list
// lacks, so its colour comes from the file or is white.
constexpr unsigned kQualityBase = 0x406;

constexpr std::pair<int, engine::Color> kBuiltIn[] = {
    {0x400, {210, 154, 70}}, {0x401, {150, 145, 136}}, {0x402, {186, 143, 81}},  {0x403, {202, 164, 102}},
    {0x404, {249, 223, 48}}, {0x405, {188, 166, 135}}, {0x407, {255, 255, 255}}, {0x408, {138, 255, 0}},
    {0x409, {0, 174, 255}},  {0x40A, {221, 38, 254}},  {0x40B, {255, 192, 0}},   {0x40C, {255, 41, 41}},
};

engine::Color fromLowBytes(int red, int green, int blue) {
    // The casts keep the low eight bits, so callers may pass values with higher bits still set.
    return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

}  // namespace

ColorMgr* ColorMgr::Inst() {
    return base::singleton<ColorMgr>();
}

// The built-in colours go in first, so the file cannot replace them.
ColorMgr::ColorMgr() : colors_(std::begin(kBuiltIn), std::end(kBuiltIn)) {
    g_loadtxt(dataTablePath("color.txt"), ',', [this](const base::Fields& row) {
        colors_.try_emplace(row.number(0), fromLowBytes(row.number(1), row.number(2), row.number(3)));
    });
}

engine::Color ColorMgr::GetColor(int id) const {
    const auto* color = findOrNull(colors_, id);
    return color ? *color : engine::kWhite;
}

engine::Color ColorMgr::GetItemColorByQuality(int quality) const {
    // Added as unsigned, so an extreme quality wraps around where a signed sum would overflow.
    return GetColor(static_cast<int>(kQualityBase + static_cast<unsigned>(quality)));
}

engine::Color ColorMgr::GetRGBColor(int rgb) {
    // 0x12AB34 is shifted to 0x12, 0x12AB and 0x12AB34, whose low bytes are 0x12, 0xAB and 0x34.
    return fromLowBytes(rgb >> 16, rgb >> 8, rgb);
}

ColorMgr::Color4F ColorMgr::Color3BToColor4F(engine::Color color, int alpha) {
    const auto unit = [](int channel) { return static_cast<float>(std::clamp(channel, 0, 255)) / 255; };
    return {unit(color.r), unit(color.g), unit(color.b), unit(alpha)};
}

void ColorMgr::setSpriteGray(engine::Node* node) {
    if (node) node->setGrey(true);
}

void ColorMgr::setSpriteColor(engine::Node* node) {
    if (node) node->setGrey(false);
}
