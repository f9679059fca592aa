// The joystick: follows one finger that lands in its area, and reduces its offset to one of eight directions.
#pragma once

#include <optional>

#include "engine/scene/node.h"

class MainGamePad : public engine::Node {
public:
    static constexpr int kNoDirection = 255;

    // 0 to 7 clockwise from up, for the knob's offset from the centre.
    static int directionOf(engine::Vec2 offset);

    bool init() override;

    int getPlayerMoveDir() const { return moveDir_; }
    void ResetGamePad();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    bool CheckTouch(const engine::Touch& touch) const { return !finger_ || finger_ == touch.id; }
    void JoystickLogic(const engine::Touch& touch);
    void controlPlayerMove(engine::Vec2 offset) { moveDir_ = directionOf(offset); }
    void updateGamepadState(bool held);

    engine::Sprite* bg_ = nullptr;
    engine::Sprite* knob_ = nullptr;
    std::optional<int> finger_;
    int moveDir_ = kNoDirection;
};
