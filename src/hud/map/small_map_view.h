// The current map's picture with the player, the NPCs, the portals and the path on it. A tap walks there.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "world/map/path_find.h"

struct MapPlace;

class SmallMapView : public engine::ScrollView {
public:
    using Cell = pathFind::PathPoint;

    explicit SmallMapView(engine::Size size) : ScrollView(size, Direction::Both) {}
    bool init() override;

    // Without a picture of that map the view stays empty.
    void UpdeteView(std::string_view mapCode);
    void UpdateMarkPos(int cellsPassed);
    // `path` runs from the goal back to the first step.
    void showPathPoint(const std::vector<Cell>& path);
    // The blinking destination marker.
    void UpdateToMarkPos(Cell cell);
    void HiddenToMarkPos();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Widget* addMarker(const MapPlace& place, std::string_view image, float labelHeightShare);
    void addNpcMarker(const MapPlace& npc);
    void addPortalMarker(const MapPlace& portal);
    void centerOnPlayer();
    void blinkDestinationAt(engine::Vec2 position);
    void walkToTap(engine::Vec2 screen);
    engine::Vec2 toView(engine::Vec2 world) const;
    engine::Vec2 cornerOf(Cell cell) const;

    engine::Node* sheet_ = nullptr;  // holds everything; hidden without a picture
    engine::Sprite* minimap_ = nullptr;
    engine::Node* markers_ = nullptr;
    engine::Node* pathLayer_ = nullptr;
    engine::Sprite* playerMark_ = nullptr;
    engine::Sprite* direction_ = nullptr;
    engine::Sprite* destMark_ = nullptr;
    std::deque<engine::Node*> pathDots_;  // the nearest first
    float scale_ = 1;                     // view points a world pixel
    float mapHeight_ = 0;                 // in world pixels
    bool touchDown_ = false;
};
