// Which manager hears each event of the server's scripts.
#pragma once

class netMessage;

// An event that nobody owns is dropped.
void routeScriptEvent(const netMessage& message);
