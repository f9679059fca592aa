// The table of short messages, by number.
#pragma once

#include <map>
#include <string>

class MessMgr {
public:
    static MessMgr* Inst();
    MessMgr();

    // Empty for an unknown id.
    std::string GetMess(int id) const;

private:
    std::map<int, std::string> texts_;
};
