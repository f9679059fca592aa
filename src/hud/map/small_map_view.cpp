/*
 * Draws the current map at a fixed width in a scrolling sheet, with markers for places, the
 * player, the path and the destination. UpdeteView sets the scale and map height on which the
 * conversions between world and sheet rest, so it comes before any drawing. If it finds no picture
 * the sheet stays hidden, and paths and taps are then ignored. Later steps move the player's mark
 * and use up the path.
 */
#include "hud/map/small_map_view.h"

#include "base/format.h"
#include "base/log.h"
#include "common/kit/widget_kit.h"
#include "engine/io/resources.h"
#include "hud/map/map_places.h"
#include "hud/map/small_map_mgr.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/map/scene_manager.h"

using namespace engine;

namespace {

constexpr float kPictureWidth = 960;
// Compared with a squared distance, so the limit is about 14 points: a finger that moved 10 by 10
// gives exactly 200 and no longer counts as a tap.
constexpr float kMaxTapTravelSquared = 200;
constexpr float kBlinkSeconds = 1.5f;
constexpr float kDegreesPerDirection = 45;
// Direction 0 is up, and the picture points right.
constexpr float kArrowDegrees = -90;
constexpr float kMarkerFontSize = 18;
constexpr const char* kMarkerLabel = "npcname";

enum Depth { kPictureZ = 1, kMarkerZ = 2, kPlayerZ = 3, kPathZ = 10 };

void walkTo(SmallMapView::Cell cell) {
    SmallMapMgr::Inst()->AutoFindPath(cell.x, cell.y);
}

Sprite* addMark(Node& parent, std::string_view image, std::string_view name) {
    Sprite* mark = parent.addChild(make<Sprite>(mapWindowImage(image)), kPlayerZ);
    mark->setName(name);
    return mark;
}

}  // namespace

bool SmallMapView::init() {
    setName("small_map_view");
    sheet_ = add<Node>();
    minimap_ = sheet_->addChild(make<Sprite>(), kPictureZ);
    minimap_->setAnchor(kBottomLeft);
    // Place markers have a node of their own, so that UpdeteView can clear them without losing the
    // player's and destination marks.
    markers_ = sheet_->addChild(make<Node>(), kMarkerZ);
    pathLayer_ = sheet_->addChild(make<Node>(), kPathZ);
    pathLayer_->setName("path");
    playerMark_ = addMark(*sheet_, "player_mark", "player_mark");
    direction_ = addMark(*playerMark_, "player_direction", "direction");
    direction_->setPosition(playerMark_->size().center());
    destMark_ = addMark(*sheet_, "destination", "destination");
    destMark_->setAnchor(kBottom);
    return true;
}

void SmallMapView::UpdeteView(std::string_view mapCode) {
    markers_->removeAllChildren();
    const std::string path = base::format("android/zhcn/scene/minimap/%s.pvr.ccz", mapCode);
    const Size map = sceneManager::Inst()->mapSize();
    // The checks run left to right, so no picture is loaded for a map without a width or a file.
    // The width check also protects the division below.
    sheet_->setVisible(map.width > 0 && resources::exists(path) && minimap_->setImage(path));
    if (!sheet_->isVisible()) return;

    // A map 4800 wide gives 960 / 4800 = 0.2 points per world unit. The picture is scaled by its
    // own width, which may differ from the map's. Both this and mapHeight_ must be set before the
    // markers are placed.
    scale_ = kPictureWidth / map.width;
    mapHeight_ = map.height;
    minimap_->setScale(kPictureWidth / minimap_->width());
    setInnerSize(minimap_->bounds().size);
    for (const MapPlace& npc : npcPlaces()) addNpcMarker(npc);
    for (const MapPlace& portal : portalPlaces(mapCode)) addPortalMarker(portal);
    HiddenToMarkPos();
    // Zero cells passed places the player without using up the path. It has to precede
    // centerOnPlayer, which reads the mark's position.
    UpdateMarkPos(0);
    centerOnPlayer();
}

// A height share of 1 sets the label's foot on the marker's top edge, and 1.2 lifts it a fifth of
// the marker's height above.
Widget* SmallMapView::addMarker(const MapPlace& place, std::string_view image, float labelHeightShare) {
    auto* marker = markers_->add<Image>(mapWindowImage(image));
    marker->setName(place.name);
    marker->setPosition(cornerOf(place.cell));
    auto* label = marker->add<OutLineLabel>(place.name, kMarkerFontSize);
    label->setName(kMarkerLabel);
    label->place(marker->size().at(0.5f, labelHeightShare), kBottom);
    return marker;
}

void SmallMapView::addNpcMarker(const MapPlace& npc) {
    Widget* marker = addMarker(npc, npc.hasTask ? "npc_task" : "npc_mark", 1);
    Widget* label = marker->get(kMarkerLabel);
    label->setVisible(false);
    // The label then stays visible until UpdeteView makes the markers anew.
    marker->onTap([this, label, cell = npc.cell] {
        label->setVisible(true);
        HiddenToMarkPos();
        walkTo(cell);
    });
}

void SmallMapView::addPortalMarker(const MapPlace& portal) {
    addMarker(portal, "npc_portal", 1.2f)->onTap([this, cell = portal.cell] {
        UpdateToMarkPos(cell);
        walkTo(cell);
    });
}

void SmallMapView::centerOnPlayer() {
    const Vec2 player = playerMark_->position();
    // Scrolling counts from the top but the sheet from the bottom, so y is flipped: at an inner
    // height of 960, a player at 700 lies 260 down. Half the view's size is taken off to bring
    // that point to the middle.
    scrollTo(Vec2(player.x, innerSize().height - player.y) - size().center());
}

void SmallMapView::UpdateMarkPos(int cellsPassed) {
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    playerMark_->setVisible(player != nullptr);
    if (player) {
        playerMark_->setPosition(toView(player->GetNode()->position()));
        // Direction 2 gives 2 * 45 - 90 = 0 degrees, the picture as it is, pointing right.
        direction_->setRotation(player->GetDirection() * kDegreesPerDirection + kArrowDegrees);
    }
    // The front dot is the next step. With one dot left, a run of two cells removes it and stops.
    for (; cellsPassed > 0 && !pathDots_.empty(); --cellsPassed) {
        pathDots_.front()->removeFromParent();
        pathDots_.pop_front();
    }
    direction_->setVisible(!pathDots_.empty());
    // An empty path means that the player has arrived or has none, so the destination mark goes
    // too.
    if (pathDots_.empty()) HiddenToMarkPos();
}

// The old dots are dropped even when the new path is empty or the sheet hidden. Both the layer and
// the queue are cleared, because the queue holds plain pointers to the layer's children.
void SmallMapView::showPathPoint(const std::vector<Cell>& path) {
    pathLayer_->removeAllChildren();
    pathDots_.clear();
    if (!sheet_->isVisible()) return;
    const std::string picture = mapWindowImage("path_point");
    for (const Cell cell : path) {
        auto* dot = pathLayer_->add<Sprite>(picture);
        dot->setPosition(toView(sceneManager::MapPos2WorldPos(cell)));
        // The path comes goal first, so pushing to the front turns it round and leaves the first
        // step where UpdateMarkPos removes dots.
        pathDots_.push_front(dot);
    }
}

void SmallMapView::UpdateToMarkPos(Cell cell) {
    blinkDestinationAt(cornerOf(cell));
}

void SmallMapView::HiddenToMarkPos() {
    // Stopped before hiding, or the endless blink would make the mark visible again.
    destMark_->stopAllActions();
    destMark_->setVisible(false);
}

void SmallMapView::blinkDestinationAt(Vec2 position) {
    destMark_->stopAllActions();
    destMark_->setPosition(position);
    // The stopped blink may have left the mark in its hidden phase.
    destMark_->setVisible(true);
    destMark_->run(act::forever(act::blink(kBlinkSeconds, 2)));
}

bool SmallMapView::onTouchBegan(const Touch& touch) {
    const bool claimed = ScrollView::onTouchBegan(touch);
    if (claimed) touchDown_ = true;
    return claimed;
}

void SmallMapView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    const bool isTap = (touch.position - touch.start).lengthSquared() < kMaxTapTravelSquared;
    // The flag is cleared at every touch end, drags included, so it cannot turn a later touch that
    // the view did not claim into a tap.
    if (std::exchange(touchDown_, false) && isTap && sheet_->isVisible()) walkToTap(touch.position);
}

void SmallMapView::walkToTap(Vec2 screen) {
    // The reverse of toView: at scale 0.2 and a map height of 3200, a local y of 160 becomes 800 -
    // 3200 = -2400 in the world.
    const Cell cell = sceneManager::WorldPos2MapPos(sheet_->toLocal(screen) / scale_ - Vec2(0, mapHeight_));
    base::logDebug(base::format("mapPos:[%d][%d]", cell.x, cell.y));
    // Converted back from the cell, so the mark snaps to the cell and not to the finger.
    blinkDestinationAt(toView(sceneManager::MapPos2WorldPos(cell)));
    walkTo(cell);
}

// World y is shifted up by the map's height, so that -mapHeight_ falls on the sheet's lower edge
// and 0 on its upper one.
Vec2 SmallMapView::toView(Vec2 world) const {
    return (world + Vec2(0, mapHeight_)) * scale_;
}

Vec2 SmallMapView::cornerOf(Cell cell) const {
    return toView(sceneManager::MapPos2WorldPos(cell.x, cell.y, false));
}
