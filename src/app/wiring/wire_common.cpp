#include "app/wiring/wiring.h"
#include "common/messages/message_mgr.h"
#include "common/settings/game_setting.h"
#include "common/tables/item_data_mgr.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "net/net_client.h"

namespace app {

void wireCommon(WorldSteps& steps) {
    steps.on(Enter::LoadItemTable, ItemDataMgr::Inst);
    steps.on(Enter::ApplySkillVisibility, [] {
        gameSetting* settings = gameSetting::Inst();
        settings->SetActorVisible(gameSetting::kSkillEffects,
                                  settings->GetActorVisible(gameSetting::kSkillEffects), true);
    });

    steps.on(Leave::Disconnect, [] { gameEnviroment::Inst()->connection()->Disconnect(); });
    steps.on(Leave::MessageMgr, [] { MessageMgr::Inst()->ClearMessageShow(); });
    steps.on(Leave::StopSceneUpdate, [] {
        if (engine::Scene* scene = engine::stage::scene()) scene->setUpdateEnabled(false);
    });
}

}  // namespace app
