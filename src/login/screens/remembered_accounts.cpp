/*
 * Keeps accepted accounts in numbered slots, with a count telling how many are in use, plus one
 * extra slot for the last login. Name and password of a slot lie in different stores under the
 * same suffix, so load and store handle them as a pair.
 */
#include "login/screens/remembered_accounts.h"

#include <algorithm>

#include "engine/io/settings.h"
#include "platform/secret_store.h"

namespace login {
namespace {

constexpr const char* kCountKey = "LoginRoleNumber";
// Each is followed by a slot: a number from 0, or kLastUsed.
constexpr const char* kAccountKey = "login_account_";
constexpr const char* kPasswordKey = "login_password_";
constexpr const char* kLastUsed = "new";

Credentials load(const std::string& slot) {
    return {engine::settings::getString(kAccountKey + slot), platform::loadSecret(kPasswordKey + slot)};
}

void store(const std::string& slot, const Credentials& credentials) {
    engine::settings::setString(kAccountKey + slot, credentials.account);
    platform::storeSecret(kPasswordKey + slot, credentials.password);
}

}  // namespace

std::vector<std::string> rememberedAccounts() {
    std::vector<std::string> accounts;
    for (int index = 0; index < engine::settings::getInt(kCountKey); ++index) {
        accounts.push_back(engine::settings::getString(kAccountKey + std::to_string(index)));
    }
    return accounts;
}

Credentials rememberedCredentials(int index) {
    return load(std::to_string(index));
}

std::optional<Credentials> lastCredentials() {
    // Without a counted account the last-used slot is not read.
    if (engine::settings::getInt(kCountKey) <= 0) return std::nullopt;
    return load(kLastUsed);
}

void rememberCredentials(const Credentials& credentials) {
    const auto accounts = rememberedAccounts();
    const auto known = std::ranges::find(accounts, credentials.account);
    // An unknown name gives the position past the end, which is the next free slot. With two
    // accounts stored, a third gets index 2 and the count becomes 3.
    const int index = static_cast<int>(known - accounts.begin());
    store(kLastUsed, credentials);
    store(std::to_string(index), credentials);
    // Raised after the slot is written, so the count does not cover an unfilled slot.
    if (known == accounts.end()) engine::settings::setInt(kCountKey, index + 1);
}

}  // namespace login
