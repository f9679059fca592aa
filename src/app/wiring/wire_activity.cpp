/*
 * Fills the count-down box's hooks on HintMgr and registers the activity managers' steps for
 * entering and leaving the world. The hooks are in place as soon as wireActivity has run, while
 * the step lambdas wait until the world state plays them. Their order then comes from the Enter
 * and Leave enums, so moving the registrations below changes nothing.
 */
#include "activity/battlefield/battle_mgr.h"
#include "activity/bubble_point/bubble_point_mrg.h"
#include "activity/center/activity_mgr.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "activity/instances/dream_land_mgr.h"
#include "activity/instances/hlsy_activity_mgr.h"
#include "activity/instances/run_mgrs.h"
#include "activity/kingdom_war/kindom_war_mgr.h"
#include "activity/npc/activity_npc_mgr.h"
#include "activity/pvp/pvp_mgr.h"
#include "activity/script/script_to_client_mgr.h"
#include "app/wiring/wiring.h"
#include "common/hints/hint_mgr.h"
#include "hud/missions/mission_mgr.h"

namespace app {
namespace {

void wireCountDownBox() {
    auto& hooks = HintMgr::Inst()->hooks;
    hooks.scriptText = [] { return ScriptToClientMgr::inst()->promptText(); };
    hooks.countDownConfirmed = [](CountDownKind kind) {
        auto* prompts = ScriptToClientMgr::inst();
        if (kind == CountDownKind::QuickMission) {
            MissionMgr::Inst()->solveNpcQMission(1, 1);
        } else {
            prompts->SendEnterFuBenMsg();
        }
        // Both branches end here, so the prompt state is cleared whichever kind was confirmed, and
        // only after its action has been started.
        prompts->clearMayPop();
        prompts->clearPromptText();
    };
}

}  // namespace

void wireActivity(WorldSteps& steps) {
    wireCountDownBox();
    steps.handOver<ActivityMgr>(Enter::ActivityMgr);
    steps.handOver<FieldBossMgr>(Enter::FieldBossMgr);
    // Enter places this after the FieldBossMgr step, so the manager has been given the connection
    // before it sends.
    steps.on(Enter::RequestFieldBosses, [] { FieldBossMgr::inst()->SendMsgBossDataResponse(true); });
    steps.handOver<BattleMgr>(Enter::BattleMgr);
    steps.handOver<KindomWarMgr>(Enter::KindomWarMgr);
    steps.handOver<ActivityNpcMgr>(Enter::ActivityNpcMgr);
    steps.handOver<BubblePointMrg>(Enter::BubblePointMrg);
    steps.handOver<PvpMgr>(Enter::PvpMgr);
    steps.handOver<HlsyActivityMgr>(Enter::HlsyActivityMgr);
    steps.handOver<DreamLandMgr>(Enter::DreamLandMgr);
    steps.handOver<ScriptToClientMgr>(Enter::ScriptToClientMgr);
    steps.cleanUp<ActivityMgr>(Leave::ActivityMgr);
    // Four managers share this one place in the leave order and are emptied in the sequence
    // written here.
    steps.on(Leave::InstanceRuns, [] {
        DemonMgr::Inst()->Cleanup();
        TownMgr::Inst()->Cleanup();
        ZgjdMgr::Inst()->Cleanup();
        BsclMgr::Inst()->Cleanup();
    });
}

}  // namespace app
