// Anything that stands on the map. actorManager creates and owns them; watch one through base::Weak or its
// id.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "engine/fwd.h"
#include "world/animation/anim_data.h"
#include "world/map/path_find.h"

class actorSequenceFrameAnim;
class gameActorActionHandler;

enum ActorType {
    kActorPlayer = 0,
    kActorMonster = 50,
    kActorNpc = 100,
    kActorDropItem = 150,
    kActorEffect = 200,
};

// The operations that do nothing here are for the kinds that have such a part.
class gameActor : public base::Watchable {
public:
    static constexpr int kKeepColor = -1;

    gameActor(const gameActor&) = delete;
    gameActor& operator=(const gameActor&) = delete;

    virtual void Tick(float /*dt*/) {}

    ActorType GetType() const { return type_; }
    int GetID() const { return id_; }
    // On the actor layer, at the actor's feet.
    engine::Node* GetNode() const { return node_.get(); }
    // The body; null for an item.
    actorSequenceFrameAnim* GetAnimation() const { return body_; }
    // The look of a player's cloth or of a monster.
    virtual int GetAnimationID() const { return -1; }

    // --- Place. While a step is under way the cell is already the one that it leads to.

    pathFind::PathPoint cell() const { return cell_; }
    uint16_t GetMapX() const { return cell_.x; }
    uint16_t GetMapY() const { return cell_.y; }
    // Leaves the node where it is.
    void setCell(pathFind::PathPoint cell) { cell_ = cell; }
    // Sets the cell and puts the node on its centre.
    virtual void placeAt(pathFind::PathPoint cell);
    // Half transparent, for an actor behind a roof or a tree.
    virtual void SetCover(bool covered);
    // Covers the actor or not, as the map says of its cell.
    void updateCover();

    // --- Action

    virtual ActorAction GetAction() const { return kActionIdle; }
    virtual void SetAction(int /*action*/) {}
    uint8_t GetDirection() const { return direction_; }
    virtual void setDirection(int direction) { direction_ = static_cast<uint8_t>(direction); }
    // Where the next attack, cast or fall will face.
    virtual void SetAttackDir(int /*direction*/) {}
    // The next walk or run steps to the first point.
    virtual void SetPathPoints(const std::vector<pathFind::PathPoint>& /*points*/) {}
    void SetGameActorActionHandler(gameActorActionHandler* handler) { handler_ = handler; }
    gameActorActionHandler* GetGameActorActionHandler() const { return handler_; }

    // --- Plate. Colours are ids of the colour table.

    const std::string& GetName() const { return name_; }
    // Null until the plate is built.
    engine::Text* nameLabel() const { return nameLabel_.get(); }
    virtual void SetNameHUD(std::string_view name, int color);
    virtual void SetNameColor(int color);
    virtual void SetHPHUD(int /*hp*/, int /*maxHp*/) {}
    virtual void SetGuildNameHUD(std::string_view /*text*/, int /*color*/) {}
    virtual void SetTitleName1HUD(std::string_view /*text*/, int /*color*/) {}
    virtual void SetTitleName2HUD(std::string_view /*text*/, int /*color*/) {}

protected:
    static constexpr int kCoveredOpacity = 128;
    static constexpr int kFullOpacity = 255;

    gameActor(int id, ActorType type);

    // A line of a plate, anchored at its bottom centre.
    static engine::Ref<engine::Text> makeLabel(std::string_view text);
    engine::Sprite* addShadow();

    actorSequenceFrameAnim* body_ = nullptr;
    engine::Ref<engine::Text> nameLabel_;

private:
    int id_;
    ActorType type_;
    engine::Ref<engine::Node> node_;
    pathFind::PathPoint cell_{0xFFFF, 0xFFFF};
    uint8_t direction_ = 0;
    gameActorActionHandler* handler_ = nullptr;
    std::string name_;
};
