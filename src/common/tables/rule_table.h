// The help texts of the rule pop-up: blocks of lines with colour codes, by number.
#pragma once

#include <map>
#include <string>

class RuleTable {
public:
    static RuleTable* Inst();
    RuleTable();

    // An unknown id is reported and gives the block of id 1, or "ERROR!" without that.
    const std::string& GetRule(int id) const;

private:
    std::map<int, std::string> rules_;
};
