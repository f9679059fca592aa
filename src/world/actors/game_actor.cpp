/*
 * Gives an actor its place on the map, its cover, its shadow and its name. Derived constructors
 * supply the body and the label: SetCover needs the body, while the name functions also work
 * without a label.
 */
#include "world/actors/game_actor.h"

#include "base/text.h"
#include "common/tables/color_mgr.h"
#include "engine/ui/text.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/map/scene_manager.h"

namespace {

constexpr size_t kMaxNameBytes = 63;
constexpr float kLabelFontSize = 18;
constexpr int kShadowZ = -1;

}  // namespace

gameActor::gameActor(int id, ActorType type) : id_(id), type_(type), node_(engine::make<engine::Node>()) {}

void gameActor::placeAt(pathFind::PathPoint cell) {
    cell_ = cell;
    node_->setPosition(sceneManager::MapPos2WorldPos(cell));
}

void gameActor::SetCover(bool covered) {
    body_->setOpacity(covered ? kCoveredOpacity : kFullOpacity);
}

void gameActor::updateCover() {
    SetCover(sceneManager::Inst()->isCover(cell_.x, cell_.y));
}

void gameActor::SetNameHUD(std::string_view name, int color) {
    // Only a player's name is kept whole; others are cut to at most 63 bytes. It is stored even
    // while there is no label to show it.
    name_ = type_ == kActorPlayer ? name : base::utf8Prefix(name, kMaxNameBytes);
    if (!nameLabel_) return;
    nameLabel_->setText(name_);
    // A negative colour leaves the label as it is. The call is virtual, so an item can ignore the
    // colour.
    if (color >= 0) SetNameColor(color);
}

void gameActor::SetNameColor(int color) {
    if (nameLabel_) nameLabel_->setColor(ColorMgr::Inst()->GetColor(color));
}

engine::Ref<engine::Text> gameActor::makeLabel(std::string_view text) {
    auto label = engine::make<engine::Text>(text, kLabelFontSize);
    label->setAnchor(engine::kBottom);
    label->setOutline(1);
    return label;
}

engine::Sprite* gameActor::addShadow() {
    return node_->addChild(engine::make<engine::Sprite>(engine::frames::find("shadow.png")), kShadowZ);
}
