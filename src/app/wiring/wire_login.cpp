/*
 * Lets the loading and message code ask the login feature for its download state and announcements
 * through callbacks, and passes the connection to two managers on entering.
 */
#include "app/wiring/wiring.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "login/flow/login_mgr.h"
#include "login/session/disconnect_mgr.h"
#include "login/session/ui_net_data_mgr.h"
#include "login/update/update_res_mgr.h"

namespace app {

void wireLogin(WorldSteps& steps) {
    LoadingMgr::isPreDownloading = [] { return UpdateResMgr::inst()->getIsRunning(); };
    // Assigns the whole hooks struct, so a hook set on it earlier would be replaced.
    MessageMgr::Inst()->hooks = {.nextAnnouncement = [] { return LoginMgr::Inst()->GetAnnounce(); },
                                 .resetAnnouncements = [] { LoginMgr::Inst()->ResetAnnounce(); }};

    steps.handOver<UINetDataMgr>(Enter::UINetDataMgr);
    steps.on(Enter::DisconnectMgr,
             [] { DisconnectMgr::inst()->SetNetClientPtr(gameEnviroment::Inst()->connection()); });
}

}  // namespace app
