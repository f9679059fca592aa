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
    // Throws when the packaged "wire_keys" is unusable or no port is free. HTTP is served on `webPort` when
    // that is free, or else on a port that the system chooses.
    explicit Standin(const Folders& folders, uint16_t webPort = 0);

    // Writes the "res_server" that leads a client here into that client's writable folder.
    bool writeAddresses(const std::string& folder) const;
    // The HTTP port of the "res_server" that a stand-in wrote into that folder, or 0. A stand-in that starts
    // again there comes back where the client looks for it, so that the client's retry reaches it.
    static uint16_t webPortLeftIn(const std::string& folder);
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
