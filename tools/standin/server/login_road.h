// The three servers that a client meets in turn, as docs/protocol.md describes them.
#pragma once

#include <memory>

#include "standin/server/service.h"

namespace standin {

class Accounts;
class Realm;

// Checks the account and names the login server.
std::unique_ptr<Session> makeGatewaySession(Link& link, Accounts& accounts, uint16_t loginPort);
// Lists, creates and deletes roles, and names the game server.
std::unique_ptr<Session> makeLoginSession(Link& link, Accounts& accounts, uint16_t gamePort);
// Checks the greeting, then hands every request to the realm.
std::unique_ptr<Session> makeGameSession(Link& link, Accounts& accounts, Realm& realm);

}  // namespace standin
