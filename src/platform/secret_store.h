// Keeps secrets in the settings store, encrypted with a random key that never leaves this installation.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// False, with nothing stored, when the key file can be neither read nor made.
bool storeSecret(const std::string& key, std::string_view secret);

// Empty when the secret is absent, was tampered with, or was stored by another installation.
std::string loadSecret(const std::string& key);

}  // namespace platform
