// The main player's PK mode and its chooser.
#pragma once

class PkModeSetMgr {
public:
    static PkModeSetMgr* inst();

    void setCurrentMode(int mode);
    void popChangeModeMsg();
};
