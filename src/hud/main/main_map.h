// The map frame: the map's name, whether the place is safe, and the player's cell.
#pragma once

#include "hud/main/hud_kit.h"

class MainMap : public HudWidget {
public:
    static constexpr int kSafe = 0;

    using HudWidget::HudWidget;

    bool init() override;

    void UpdateMapPos();
    void UpdateMapName(std::string_view name);
    void UpdateMapState(int areaState);
    const std::string& mapName() const;

private:
    void placeAreaText();

    engine::Text* areaText_ = nullptr;
    engine::Widget* mapButton_ = nullptr;
    engine::Text* mapNameText_ = nullptr;
    engine::Text* posText_ = nullptr;
};
