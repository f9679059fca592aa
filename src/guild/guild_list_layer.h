// The list of guilds for a player without one: search, filters, introductions, applying and founding.
#pragma once

#include <array>
#include <string>

#include "guild/guild_rows.h"

class GuildListLayer : public engine::Layer {
public:
    bool init() override;

    void UpdateGuildListLayer();
    void ChooseListItem(int index);
    void changeBtnToState(int state);
    // Flips the mark of every row that the manager has marked, and sets the apply button by the result.
    void updateGuildAppliedMark(int result);
    void updateGuildIntroduce(std::string_view text);
    // Whether only guilds that accept by themselves are asked for.
    bool GetIsAuto() const;
    void ClearGuildListLayer();

private:
    static void CloseButtonCallBack();
    void BtnCallBack(int tag);
    void checkBoxCallBack(int tag, bool checked);

    GuildRows rows_;
    std::vector<bool> applied_;
    int selected_ = -1;
    std::string selectedName_;
    std::string selectedMaster_;
    std::array<engine::Widget*, 5> buttons_{};
    std::array<engine::CheckBox*, 2> filters_{};
    engine::EditBox* search_ = nullptr;
    engine::Text* introduction_ = nullptr;
};
