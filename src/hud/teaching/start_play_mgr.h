// The screen that greets a new role.
#pragma once

#include <string>

class StartPlayMgr {
public:
    static StartPlayMgr* inst();

    void setStartPlayRoleName(const std::string& name);
    bool isNeedOpenStartPlayLayer() const;
    void CreateStartPlayLayer();
};
