// What the buttons of the action menu do.
#pragma once

#include <string>

// A question keeps its own copy, so that its answer cannot hit a target that was chosen later.
struct MenuTarget {
    int id = -1;
    std::string name;
};

// Each knows its own buttons (FuncBtnMgr::ButtonId) and ignores the others.
void actOnItem(int buttonId, const MenuTarget& item);
void actOnPlayer(int buttonId, const MenuTarget& player);
void actInGuild(int buttonId, const MenuTarget& target);
