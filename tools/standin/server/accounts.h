// The accounts that have logged in since the stand-in started, with their roles. Any password is good.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server/role.h"

namespace standin {

struct Account {
    static constexpr size_t kMaxRoles = 2;

    std::string name;
    int session = 0;
    std::vector<std::shared_ptr<Role>> roles;
    std::string lastPlayed;

    std::shared_ptr<Role> findRole(std::string_view roleName) const;
};

class Accounts {
public:
    // Gives the account a new session number. A new account gets one ready-made role.
    Account& logIn(const std::string& name);
    // Null unless `session` is that of the account's latest login.
    Account* find(std::string_view name, int session);

    bool isNameTaken(std::string_view roleName) const;
    Role& addRole(Account& account, std::string name, int job, int sex);

private:
    void addVeteran(Account& account);

    std::map<std::string, Account, std::less<>> accounts_;
    int nextSession_ = 7001;
    int nextRoleId_ = 1001;
};

}  // namespace standin
