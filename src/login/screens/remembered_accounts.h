// The typed accounts that a gateway has accepted. Names are in the settings store, passwords in the secret
// store.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace login {

struct Credentials {
    std::string account;
    std::string password;
};

std::vector<std::string> rememberedAccounts();
Credentials rememberedCredentials(int index);
std::optional<Credentials> lastCredentials();
// A known account keeps its place and gets the new password.
void rememberCredentials(const Credentials& credentials);

}  // namespace login
