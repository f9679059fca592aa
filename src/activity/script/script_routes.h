// Which manager hears each event of the server's scripts.
#pragma once

#include <optional>
#include <vector>

class netMessage;

// An event that nobody owns is dropped.
void routeScriptEvent(const netMessage& message);

// What picks a route: the module in `Recog`, and for some modules `Param1` too.
struct ScriptRouteKey {
    int recog;
    std::optional<int> param1;
};

// Every route, in the order in which they are tried.
std::vector<ScriptRouteKey> scriptRouteKeys();
