// A carousel: its children sit on a wheel that follows the finger and comes to rest on a step.
#pragma once

#include "engine/ui/panel.h"

class RotateScrollView : public engine::Panel {
public:
    // `hub` is where the wheel stands, in fractions of the view's size.
    RotateScrollView(int itemCount, float stepDegrees, engine::Vec2 hub, engine::Vec2 wheelAnchor);
    bool init() override;

    engine::Node& wheel() const { return *wheel_; }
    void setSize(engine::Size size) override;
    const std::vector<engine::Ref<engine::Node>>& children() const override { return wheel_->children(); }
    void removeAllChildren() override { wheel_->removeAllChildren(); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void attach(const engine::Ref<engine::Node>& child, std::optional<int> z,
                std::optional<int> tag) override;

private:
    float bearingOf(engine::Vec2 screen) const;
    void comeToRest();

    int itemCount_;
    float stepDegrees_;
    engine::Vec2 hub_;
    engine::Ref<engine::Node> wheel_;
};
