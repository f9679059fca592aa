// The list of guild or team requests that the player ticks and then agrees to or refuses together.
#pragma once

#include <array>
#include <string>

#include "common/kit/ticked_list.h"
#include "engine/scene/node.h"

class MessageCenterLayer : public engine::Layer {
public:
    static constexpr int kTitleCount = 5;

    // `kind` is MessageCenterMgr::kGuild or kTeam.
    explicit MessageCenterLayer(int kind) : kind_(kind) {}

    bool init() override;
    int kind() const { return kind_; }

    void UpdataList();
    void SelectAllItem(bool ticked) { rows_.tickAll(ticked); }
    void AgreeOperation();
    void RefuseOperation();
    void CloseOperation();
    void switchTextDisplay();

private:
    void ButtonCallBack(int tag);
    // Each ticked row's name, answered or only dropped.
    void answerTicked(bool agree);
    void addRow(const std::string& name, int job, const std::array<std::string, 4>& columns);

    int kind_;
    std::array<engine::Text*, kTitleCount> titles_{};
    engine::Text* windowTitle_ = nullptr;
    TickedList rows_;
};
