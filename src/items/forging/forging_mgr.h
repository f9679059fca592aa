// Forging: the window, the five requests, and the rune, shield and bead lists with their levels.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/lifetime.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/forging/forging_protocol.h"

class ForgingLayer;

// Its reply is forwarded by gamePlayerController; requests go out through PlayerPropertyMgr.
class ForgingMgr : public NetMgr {
public:
    using RuneEntry = forging::RuneEntry;
    using ShieldEntry = forging::ShieldEntry;

    struct BeadLevel {
        int level = 0;
        int progress = 0;
        int maximum = 0;
    };

    enum Tab { kEquipTab = 0, kRuneTab = 1, kShieldTab = 2, kBeadTab = 3 };

    static ForgingMgr* Inst();
    // Its table, which gamePlayerController registers and hands on.
    static std::vector<Route> routes();

    ForgingLayer* CreateForgingLayer();
    void CloseForgingLayer();
    ForgingLayer* layer() const;

    void Send_MSG_CS_FORGING_DATA_REQUEST(int tab);
    void Send_MSG_CS_FORGING_COMPOSE(int level, int job, const std::string& name);
    void Send_MSG_CS_FORGING_UPGRATE_RUNE();
    void Send_MSG_CS_FORGING_UPGRATE_SHIELD();
    // `button` is the tag of the bead tab's button, 1 to 4.
    void Send_MSG_CS_FORGING_UPGRATE_BEAD(int button);

    const std::vector<RuneEntry>& GetRuneData() const { return runes_; }
    const std::vector<ShieldEntry>& GetShieldData() const { return shields_; }
    const std::vector<std::string>& GetBeadData() const { return beads_; }
    // The level and the value shown beside it.
    std::pair<int, int> GetRuneLevel() const { return {runeLevel_, runeValue_}; }
    int GetShieldLevel() const { return shieldLevel_; }
    BeadLevel GetBeadLevel() const { return bead_; }

private:
    friend ForgingMgr* base::singleton<ForgingMgr>();
    ForgingMgr();

    int handle_MSG_SC_FORGING_DATA_RESPONSE(const netMessage& message);

    WindowSlot<ForgingLayer> window_;
    std::vector<RuneEntry> runes_;
    std::vector<ShieldEntry> shields_;
    std::vector<std::string> beads_;
    int runeLevel_ = 0;
    int runeValue_ = 0;
    int shieldLevel_ = 0;
    BeadLevel bead_;
};
