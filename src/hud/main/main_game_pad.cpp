/*
 * Turns one finger's drag into a movement offset and a direction out of eight. JoystickLogic
 * claims the first finger that lands on the area, keeps the knob inside the background's circle
 * and passes the offset to controlPlayerMove. finger_ holds the claim until that same finger lifts
 * and ResetGamePad brings everything back to rest.
 */
#include "hud/main/main_game_pad.h"

#include <array>

#include "engine/scene/sprite.h"

using namespace engine;

namespace {

constexpr Size kArea{300, 200};
constexpr Vec2 kHome{168, 158};
constexpr int kIdleOpacity = 128;
// Compared with a squared length, so the dead zone reaches about 7.07 from the centre.
constexpr float kDeadZoneSquared = 50;
constexpr float kDegreesPerRadian = 57.29578f;

struct Sector {
    float upTo;  // degrees anticlockwise from the right
    int direction;
};
constexpr int kLeftDirection = 6;
// The limits must rise, as the first one not below the angle wins. Each sector spans 45 degrees,
// and the left one is split by the jump between 180 and -180.
constexpr std::array<Sector, 8> kSectors{{{-157.5f, kLeftDirection},
                                          {-112.5f, 5},
                                          {-67.5f, 4},
                                          {-22.5f, 3},
                                          {22.5f, 2},
                                          {67.5f, 1},
                                          {112.5f, 0},
                                          {157.5f, 7}}};

}  // namespace

int MainGamePad::directionOf(Vec2 offset) {
    if (offset.lengthSquared() <= kDeadZoneSquared) return kNoDirection;
    // Runs from -180 to 180. An offset of (10, 10) gives 45, whose first limit is 67.5, hence
    // direction 1.
    const float angle = std::atan2(offset.y, offset.x) * kDegreesPerRadian;
    for (const Sector& sector : kSectors) {
        if (angle <= sector.upTo) return sector.direction;
    }
    // Angles above 157.5 are the other half of the left sector: (-10, 1) gives about 174.
    return kLeftDirection;
}

bool MainGamePad::init() {
    setSize(kArea);
    setTouchable(true);
    bg_ = add<Sprite>(frames::find("gamepad_bg.png"));
    bg_->setName("gamepad_bg");
    bg_->setCascadeOpacity(true);
    knob_ = bg_->add<Sprite>();
    knob_->setName("gamepad_knob");
    // Also gives the knob its first picture, since it was created without one.
    ResetGamePad();
    return true;
}

void MainGamePad::ResetGamePad() {
    finger_.reset();
    moveDir_ = kNoDirection;
    // Touches are swallowed only while a finger holds the pad, so at rest they can reach what lies
    // beneath.
    setSwallowTouches(false);
    bg_->setPosition(kHome);
    knob_->setPosition(bg_->size().center());
    updateGamepadState(false);
}

void MainGamePad::updateGamepadState(bool held) {
    bg_->setOpacity(held ? 255 : kIdleOpacity);
    knob_->setFrame(frames::find(held ? "gamepad_2.png" : "gamepad_1.png"));
}

bool MainGamePad::onTouchBegan(const Touch& touch) {
    if (!CheckTouch(touch)) return false;
    // The background moves first, because JoystickLogic measures the offset from it.
    if (hitTest(touch.position)) bg_->setPosition(toLocal(touch.position));
    JoystickLogic(touch);
    return true;
}

void MainGamePad::onTouchMoved(const Touch& touch) {
    if (CheckTouch(touch)) JoystickLogic(touch);
}

void MainGamePad::onTouchEnded(const Touch& touch) {
    // Another finger lifting does not let go of the pad.
    if (finger_ == touch.id) ResetGamePad();
}

void MainGamePad::JoystickLogic(const Touch& touch) {
    if (!finger_) {
        // A finger that is outside the area cannot claim the pad; once claimed, it may wander
        // outside and still steer.
        if (!hitTest(touch.position)) return;
        finger_ = touch.id;
        setSwallowTouches(true);
        updateGamepadState(true);
    }
    const Vec2 centre = bg_->size().center();
    const float radius = bg_->width() / 2;
    Vec2 offset = bg_->toLocal(touch.position) - centre;
    // With a radius of 60, a drag of (90, 0) is cut to (60, 0). Shorter drags keep their length.
    if (offset.length() > radius) offset = offset.normalized() * radius;
    knob_->setPosition(centre + offset);
    controlPlayerMove(offset);
}
