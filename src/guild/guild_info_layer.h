// The guild window of a member: five tabs (info, relations, boss missions, store, log) and the count-down of
// a dissolution.
#pragma once

#include <array>

#include "common/kit/tab_strip.h"
#include "common/windows/base_panel.h"
#include "guild/guild_mgr.h"

class GuildInfoPanel;

class GuildInfoLayer : public engine::Layer {
public:
    bool init() override;

    // Shows a tab; refused for the store of a guild below level 2.
    void SetLayerTag(int tab);
    // Redraws the tab while its page shows.
    void UpdatePanelView(int tab);
    // No tab shows the player's money.
    void UpdateMoney() {}
    void updateRelationMark(int kind);
    // Counts the dissolution down anew from the manager's figure.
    void updateDisolveState();

    // -1 before the first switch.
    int currentTab() const { return tabs_.current(); }
    // Null when its tab could not be set up.
    BasePanel* panel(int tab) const;
    GuildInfoPanel* infoPanel() const;

private:
    static void CloseButtonCallBack();
    void TagBtuuonCallBack(int tab);
    void updateDisolveStateSchedule(int secondsLeft);

    TabStrip tabs_;
    std::array<engine::Ref<BasePanel>, GuildMgr::kTabCount> panels_;
};
