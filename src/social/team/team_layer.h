// The team window: the members with their figures, and the buttons to create, find and leave a team.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/widgets.h"

struct TeamMemberInfo;

class TeamLayer : public engine::Layer {
public:
    bool init() override;

    void UpdateTeamLayer();
    // Sends nothing.
    void SetAutoState(bool on);
    void updateBtnState();

private:
    enum ButtonTag { kClose, kCreate, kNearby, kLeave, kButtonCount };

    struct Cell {
        engine::Widget* cell = nullptr;
        engine::Node* select = nullptr;
    };

    void ButtonCallBack(int tag);
    void addMember(const TeamMemberInfo& member, int index, engine::Size figureArea);
    void ItemChooseCallBack(int tag, const engine::Touch& touch);

    engine::CheckBox* autoBox_ = nullptr;
    engine::Widget* autoText_ = nullptr;
    std::array<engine::Widget*, kButtonCount> buttons_{};
    engine::ListView* list_ = nullptr;
    std::map<std::string, Cell> cells_;
    std::string selected_;
    int role_ = 0;
    engine::Ref<engine::Widget> template_;
};
