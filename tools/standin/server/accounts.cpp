/*
 * Keeps accounts and their roles in memory, creating an account at its first login. Each login
 * takes the next session number, and find() accepts only the latest, so a new login ends the one
 * before it.
 */
#include "standin/server/accounts.h"

#include <algorithm>
#include <ctime>

namespace standin {
namespace {

constexpr const char* kVeteranName = "Aldric";
constexpr int kVeteranLevel = 72;

}  // namespace

std::shared_ptr<Role> Account::findRole(std::string_view roleName) const {
    const auto role = std::ranges::find(roles, roleName, &Role::name);
    return role == roles.end() ? nullptr : *role;
}

Account& Accounts::logIn(const std::string& name) {
    // An existing account is left as it is, so its roles survive another login.
    auto [entry, isNew] = accounts_.try_emplace(name, Account{.name = name});
    Account& account = entry->second;
    if (isNew) addVeteran(account);
    account.session = nextSession_++;
    return account;
}

Account* Accounts::find(std::string_view name, int session) {
    const auto entry = accounts_.find(name);
    return entry != accounts_.end() && entry->second.session == session ? &entry->second : nullptr;
}

bool Accounts::isNameTaken(std::string_view roleName) const {
    return std::ranges::any_of(accounts_,
                               [&](const auto& entry) { return entry.second.findRole(roleName) != nullptr; });
}

Role& Accounts::addRole(Account& account, std::string name, int job, int sex) {
    // The role is held by a shared pointer, so the returned reference stays valid when the vector
    // grows.
    return *account.roles.emplace_back(std::make_shared<Role>(Role{
        .id = nextRoleId_++,
        .name = std::move(name),
        .job = job,
        .sex = sex,
        .created = static_cast<int>(std::time(nullptr)),
    }));
}

void Accounts::addVeteran(Account& account) {
    std::string name = kVeteranName;
    // Role names are unique across all accounts, so later veterans get 2, 3 and so on after the
    // name.
    for (int number = 2; isNameTaken(name); ++number) name = kVeteranName + std::to_string(number);
    Role& role = addRole(account, name, 0, 0);
    role.level = kVeteranLevel;
    role.veteran = true;
}

}  // namespace standin
