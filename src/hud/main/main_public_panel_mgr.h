// The one place of the main screen that three small panels share. The wanted one of highest priority shows.
#pragma once

#include <string_view>
#include <vector>

#include "common/kit/window_slot.h"

class MainPublicLayer;

class MainPublicPanelMgr {
public:
    // In falling priority.
    enum PanelId { kNoPanel = -1, kTakeOn = 0, kUnlockHint = 1, kGuideBook = 2, kPanelCount = 3 };

    static MainPublicPanelMgr* Inst();

    void AddOneItem(int panel);
    void SubOneItem(int panel);
    int shownPanel() const { return shown_; }

    void HandleRoleLevelEvent(int level);
    void ShowUnlockHint(int mode, int id);
    void SetDesc(std::string_view itemName, int slot, int itemId);
    void SetLayerUIVisible(bool visible);

private:
    void init();
    void updateLayer();

    WindowSlot<MainPublicLayer> layer_;
    std::vector<int> wanted_;
    int shown_ = kNoPanel;
};
