// Synthesis turns a bag piece of another job or sex into the player's own for ingots: the table, the request,
// its result and the window.
#pragma once

#include <array>
#include <map>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class SynthesisLayer;

class SynthesisMgr : public NetMgr {
public:
    // One line of the table.
    struct SynthesisItem {
        int sourceTypeId = 0;
        std::array<int, 6> results{};  // by job (0 to 2) and then sex (0, 1)
        int price = 0;                 // ingots

        // 0 for a job outside 0 to 2.
        int resultFor(int job, int sex) const;
    };

    static SynthesisMgr* Inst();
    SynthesisMgr();

    // Opened by a synthesis NPC; sends nothing.
    SynthesisLayer* CreateSynthesisLayer();
    void CloseSynthesisLayer();
    SynthesisLayer* layer() const;
    // Told of every change of money. The window shows the ingots anew only when its grid reloads.
    void UpdateLayer() {}

    // Sends the request under the busy indicator; nothing without a connection.
    void SynthesisEquip(int itemId);

    // Null for a type without a line.
    const SynthesisItem* rule(int sourceTypeId) const;

private:
    void loadTable();
    int handleResult(const netMessage& message);

    WindowSlot<SynthesisLayer> window_;
    std::map<int, SynthesisItem> table_;
};
