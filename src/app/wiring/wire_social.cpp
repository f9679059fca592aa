#include "app/wiring/wiring.h"
#include "social/chat/chat_mgr.h"

namespace app {

void wireSocial(WorldSteps& steps) {
    steps.handOver<ChatMgr>(Enter::ChatMgr);
}

}  // namespace app
