// One button of the skill bar: its skill, its icon and the sweep of its cool-down.
#pragma once

#include "engine/fwd.h"
#include "engine/geometry.h"

class SkillButton {
public:
    static constexpr int kNoSkill = -1;

    void attach(engine::Widget& button, bool large);
    engine::Widget& widget() const { return *button_; }
    engine::Vec2 faceCentre() const;

    int skillId() const { return skillId_; }
    // The large button shows no icon for the plain attack, which its own picture stands for.
    void setSkill(int skillId);

    bool isCooling() const { return cooling_; }
    // Times are in milliseconds.
    void startCooling(float duration, float elapsed = 0);
    void stopCooling();
    void advance(float milliseconds);

private:
    engine::Widget* button_ = nullptr;
    engine::Image* icon_ = nullptr;
    engine::Sweep* timer_ = nullptr;
    bool large_ = false;
    int skillId_ = kNoSkill;
    bool cooling_ = false;
    float elapsed_ = 0;
    float duration_ = 0;
};
