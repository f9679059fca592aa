// The view of the role screen with the account's two slots: entering the game with a role, or deleting it.
#pragma once

#include <array>
#include <string>

#include "common/windows/base_panel.h"
#include "login/flow/login_protocol.h"

class actorSequenceFrameAnim;

class RoleChoicePanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    // Redraws the slots and selects the role that was played last, or the only one.
    void UpdatePanelView() override;

private:
    static constexpr int kNoSlot = -1;

    struct Slot {
        engine::Widget* place = nullptr;
        engine::Widget* createButton = nullptr;
        actorSequenceFrameAnim* figure = nullptr;
        actorSequenceFrameAnim* halo = nullptr;
        std::string roleName;
    };

    void initSlot(int index);
    // Null empties the slot.
    static void fill(Slot& slot, const login::RoleInfo* role);
    void SelectCallBack(int index);
    void EnterButtonCallBack() const;
    void RemoveCallBack();

    std::array<Slot, login::kMaxRoles> slots_;
    std::string chosenRole_;
};
