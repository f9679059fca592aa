/*
 * Assembles the servers, the realm and the web documents, and drives them all from advance(). Each
 * server names the port of the next, from gateway to login to game, and the version document names
 * the gateway's.
 */
#include "standin/server/standin.h"

#include <fmt/format.h>

#include "base/files.h"
#include "net/wire_keys.h"
#include "standin/modules/all_modules.h"
#include "standin/server/documents.h"
#include "standin/server/login_road.h"

namespace standin {
namespace {

// Counts up from 1 and stops at the first gap: with 0001, 0002 and 0004 present the result is 2,
// and with no 0001 it is 0.
int newestPatchIn(const std::string& served) {
    int newest = 0;
    while (base::isFile(fmt::format("{}/{}{:04}.zip", served, kPatchFolder, newest + 1))) ++newest;
    return newest;
}

}  // namespace

// The services are declared after accounts_ and realm_ and so destroyed before them, which lets a
// game session still call Realm::leave() from its destructor.
Standin::Standin(const Folders& folders, uint16_t webPort)
    : realm_(folders),
      game_([this](Link& link) { return makeGameSession(link, accounts_, realm_); }),
      login_([this](Link& link) { return makeLoginSession(link, accounts_, game_.port()); }),
      gateway_([this](Link& link) { return makeGatewaySession(link, accounts_, login_.port()); }),
      web_(folders.served, webPort) {
    if (const auto fault = net::installWireKeys(realm_.readResource(net::WireKeys::kFileName).value_or(""))) {
        throw std::runtime_error(fmt::format("{} is unusable: {}", net::WireKeys::kFileName, *fault));
    }
    addAllModules(realm_);
    web_.put(kAnnouncementsPath, announcementDocument());
    publishPatch(newestPatchIn(folders.served));
}

bool Standin::writeAddresses(const std::string& folder) const {
    return base::writeFileAtomically(folder + "/res_server", addressDocument(web_.url()));
}

uint16_t Standin::webPortLeftIn(const std::string& folder) {
    return webPortIn(base::readFile(folder + "/res_server").value_or(""));
}

void Standin::publishPatch(int newest) {
    web_.put(kVersionPath, versionDocument(web_.url(), gateway_.port(), newest));
}

void Standin::advance(float seconds) {
    gateway_.poll();
    login_.poll();
    game_.poll();
    realm_.tick(seconds);
    // Flushing last sends the answers to requests and whatever the tick produced within the same
    // call.
    for (Service* service : {&gateway_, &login_, &game_}) service->flush();
}

}  // namespace standin
