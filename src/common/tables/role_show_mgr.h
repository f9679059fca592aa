// Where clothes, weapons and wings are drawn on the character picture.
#pragma once

#include <map>
#include <string>

class RoleShowMgr {
public:
    struct Config {
        std::string id;  // also the picture's name
        int dx = 0;
        int dy = 0;  // downwards
        int sex = 0;
    };

    static RoleShowMgr* Inst();
    RoleShowMgr();

    // The id of a look: "1_00004".
    static std::string idOf(int sex, int look);

    const Config* GetOneClothConfig(const std::string& id) const;
    const Config* GetOneWeaponConfig(const std::string& id) const;
    const Config* GetOneWingConfig(const std::string& id) const;

private:
    std::map<std::string, Config> clothes_;
    std::map<std::string, Config> weapons_;
    std::map<std::string, Config> wings_;
};
