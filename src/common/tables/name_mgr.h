// Random role names, and the words that names and chat may not contain.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class NameMgr {
public:
    static NameMgr* Inst();
    NameMgr();

    // A family name and a given name (sex 0: male); empty when either list is. The second of the clock
    // picks it, so calls within one second agree.
    std::string GetName(int sex) const;
    bool IsHaveSensitive(std::string_view text) const;

private:
    std::vector<std::string> familyNames_;
    std::vector<std::string> maleNames_;
    std::vector<std::string> femaleNames_;
    std::vector<std::string> sensitiveWords_;
};
