// The colours of texts by number, the colours of item qualities, and greying out.
#pragma once

#include <map>

#include "engine/fwd.h"
#include "engine/geometry.h"

class ColorMgr {
public:
    // Channels from 0 to 1.
    struct Color4F {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 0;
    };

    static ColorMgr* Inst();
    ColorMgr();

    // White for an unknown id.
    engine::Color GetColor(int id) const;
    // 1 to 6: white, green, blue, purple, orange, red.
    engine::Color GetItemColorByQuality(int quality) const;

    // From 0xRRGGBB.
    static engine::Color GetRGBColor(int rgb);
    static Color4F Color3BToColor4F(engine::Color color, int alpha);

    // Both accept null.
    static void setSpriteGray(engine::Node* node);
    static void setSpriteColor(engine::Node* node);

private:
    std::map<int, engine::Color> colors_;
};
