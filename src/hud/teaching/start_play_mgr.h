// The screen that greets a new role.
#pragma once

class StartPlayMgr {
public:
    static StartPlayMgr* inst();

    bool isNeedOpenStartPlayLayer() const;
    void CreateStartPlayLayer();
};
