// Puts on the best equipment in the bag, one place for each answer of the server.
#pragma once

#include <set>

class autoMaximumEquip {
public:
    static autoMaximumEquip* Inst();

    void OptimaizeEquippment();
    // Goes on after a take-on has been answered. Nothing unless a run is under way.
    void NextEquippment();

private:
    // Whether a request was sent.
    bool improveNextSlot();
    // An item id, or -1 when nothing in the bag beats what is worn.
    int betterItemFor(int slot) const;

    bool running_ = false;
    int nextSlot_ = 0;
    std::set<int> chosen_;  // the bag keeps an item for a moment after it is put on
};
