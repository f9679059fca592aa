#include "world/player/host_notices.h"

#include "base/not_built.h"
#include "platform/host_bridge.h"

void notifyEnteredGame(const PlayerSample&) {
    NOT_BUILT();
}

void notifyLevelChanged(int level) {
    platform::HostBridge::Inst()->send("onLevelChanged", {{"curr_level", level}});
}
