// Reads the two JSON documents that are fetched before the login. A member of the wrong type counts as
// absent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "login/flow/login_protocol.h"

namespace login {

struct VersionDocument {
    int version = 0;
    std::string downloadUrl;  // For what the world fetches on demand.
    int patch = 0;
    std::string patchUrl;
    std::vector<ServerInfo> servers;
};

// Each gives nothing unless the text is a JSON object.
std::optional<VersionDocument> parseVersionDocument(const std::string& json);
std::optional<std::vector<std::string>> parseAnnouncements(const std::string& json);

}  // namespace login
