/*
 * Ties a table of message ids and handlers to one kept connection. SetNetClientPtr registers the
 * ids, handleMessage looks up the route of each incoming message and runs it, and SendMsg sends
 * over the same connection.
 */
#include "common/kit/net_mgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "common/loading/loading_mgr.h"
#include "net/net_client.h"

NetMgr::NetMgr(std::vector<Route> routes) : routes_(std::move(routes)) {}

NetMgr::Route NetMgr::forwarded(Route route) {
    route.registered = false;
    return route;
}

NetMgr::Route NetMgr::pushed(Route route) {
    route.answersRequest = false;
    return route;
}

NetMgr::Route NetMgr::handedOn(Route route) {
    return pushed(forwarded(std::move(route)));
}

void NetMgr::addRoute(Route route) {
    routes_.push_back(std::move(route));
}

void NetMgr::SetNetClientPtr(netClient* client) {
    if (!client || client == client_) return;
    client_ = client;
    for (const auto& route : routes_) {
        if (route.registered) client->AddNetMessageHandler(route.id, this);
    }
    // Comes last, so that an override can already send through client_.
    onConnectionSet();
}

int NetMgr::handleMessage(const netMessage& message) {
    // The first route with the id wins; a later one with the same id is not reached.
    const auto route = std::ranges::find(routes_, message.id(), &Route::id);
    if (route == routes_.end()) return kNotMine;
    if (route->registered && !client_) return kNoConnection;

    // A route carries either a member or a function, depending on its constructor.
    const int result = route->member ? (this->*route->member)(message) : route->function(message);
    // kNotMine itself is no refusal and is not logged.
    if (result < kNotMine) {
        base::logWarning(fmt::format("message {} refused with {}", message.id(), result));
    }
    if (result == kBadBody && route->answersRequest) LoadingMgr::Inst()->DidLoading();
    return result;
}

bool NetMgr::SendMsg(int id, int recog, int param1, int param2, int param3, std::string_view body) const {
    if (!client_) return false;
    netMessage message(id, param1, param2, param3, client_->session(), recog);
    // Both steps report failure with a negative number, and a body that fails to be written is not
    // sent.
    return message.WriteData(body) >= 0 && client_->SendNetMessage(message) >= 0;
}

bool NetMgr::SendMsg(const Request& request) const {
    return SendMsg(request.id, request.recog, request.param1, request.param2, request.param3, request.body);
}
