// The side panel that follows a timed activity in the mission tracker's place.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/node.h"
#include "hud/tracker/tracker_kinds.h"

class MainActivityLayer : public engine::Layer {
public:
    bool init() override;
    // `kind` is a tracker::Kind and `update` a tracker::Update.
    void updateMainActivityLayer(int kind, int update);

private:
    void bindTower(engine::Widget& panel);
    void bindEscort(engine::Widget& panel);
    void bindBrawl(engine::Widget& panel);
    void bindCampBattle(engine::Widget& panel);
    // The panel's give-up button asks the question, and acts when it is confirmed.
    void bindGiveUp(engine::Widget& panel, int caption, int question, std::function<void()> giveUp);

    void showPanel(int kind);
    void start();
    void updateTime(int secondsLeft);
    void requestStanding() const;
    void redraw();
    void updateFengMoTaPanel(engine::Widget& panel) const;
    void updateYaBiaoPanel(engine::Widget& panel) const;
    void updateSinglePKPanel(engine::Widget& panel) const;
    void updateCampPKPanel(engine::Widget& panel) const;

    std::array<engine::Widget*, tracker::kKindCount> panels_{};
    int shown_ = -1;
    int secondsLeft_ = 0;
};
