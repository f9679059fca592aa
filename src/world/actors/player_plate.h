// What stands above a player: power and health, name, guild, and the title marks taking turns.
#pragma once

#include <bitset>

#include "world/actors/hud_node.h"

class PlateBar;

class PlayerPlate : public HUDNode {
public:
    enum Row { kPowerRow, kHealthRow, kNameRow, kGuildRow, kMarkRow };
    static constexpr int kMarkCount = 6;
    static constexpr int kNoMark = -1;

    // Every row starts hidden.
    PlayerPlate(const engine::Ref<engine::Text>& name, const engine::Ref<engine::Text>& guild);

    void showRow(Row row, bool shown);
    PlateBar& powerBar() const;
    PlateBar& healthBar() const;
    engine::Text& guildLabel() const;

    // A negative index clears the marks 1 to 3, of which a player holds one.
    void SetNickName(int index, bool held);
    // Shows this mark, or none.
    void SetNickNameHUD(int index);
    int shownMark() const { return shownMark_; }
    void rotateMarks(float dt);

private:
    void showNextMark();

    std::bitset<kMarkCount> marks_;
    int shownMark_ = kNoMark;
    float secondsShown_ = 0;
    int hastyTurnsLeft_ = 21;  // The first turns take a frame each.
};
