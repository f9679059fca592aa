/*
 * Supplies the steps that serve no single feature and sends the notice of a full edit box to the
 * hint display. Of the leave steps, disconnecting has the first place in the enum and stopping the
 * scene's updates the last.
 */
#include "app/wiring/wiring.h"
#include "common/hints/hint_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/settings/game_setting.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/ui/edit_box.h"
#include "net/net_client.h"

namespace app {
namespace {

constexpr int kFieldFullText = 51;

}  // namespace

void wireCommon(WorldSteps& steps) {
    // Every field that stops at its limit says so, in its owner's words where it has them.
    engine::EditBox::onFull([](const std::optional<std::string>& hint) {
        // No hint at all shows the general string, an empty hint keeps the field silent, and other
        // text is shown as it is.
        if (!hint) return showHint(tr(kFieldFullText));
        if (!hint->empty()) showHint(*hint);
    });

    steps.on(Enter::LoadItemTable, ItemDataMgr::Inst);
    steps.on(Enter::ApplySkillVisibility, [] {
        gameSetting* settings = gameSetting::Inst();
        // Sets the flag to the value it already has, so the player's choice stays as it was.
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
