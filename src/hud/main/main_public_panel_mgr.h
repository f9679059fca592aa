// The public panel of the main screen.
#pragma once

class MainPublicPanelMgr {
public:
    static MainPublicPanelMgr* Inst();

    void HandleRoleLevelEvent(int level);
};
