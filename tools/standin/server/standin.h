// The whole stand-in server. Apart from HTTP it has no thread: it acts only inside advance().
#pragma once

#include <string>
#include <string_view>

#include "standin/link/web_server.h"
#include "standin/server/accounts.h"
#include "standin/server/realm.h"
#include "standin/server/service.h"

namespace standin {

class Standin {
public:
    // Throws when the packaged "wire_keys" is unusable or no port is free.
    explicit Standin(const Folders& folders);

    // Writes the "res_server" that leads a client here into that client's writable folder.
    bool writeAddresses(const std::string& folder) const;
    // Names this patch in the version document. At first it is the last of the served tree's patches.
    void publishPatch(int newest);

    // Serves what has arrived, then lets `seconds` pass in the world.
    void advance(float seconds);
    std::string runCommand(std::string_view line) { return realm_.runCommand(line); }

    WebServer& web() { return web_; }
    Accounts& accounts() { return accounts_; }
    Realm& realm() { return realm_; }
    uint16_t gatewayPort() const { return gateway_.port(); }
    uint16_t gamePort() const { return game_.port(); }

private:
    Accounts accounts_;
    Realm realm_;
    Service game_;
    Service login_;
    Service gateway_;
    WebServer web_;
};

}  // namespace standin
