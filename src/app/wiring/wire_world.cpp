/*
 * Registers how the world's scene, actors and combat are set up and emptied, and ties the
 * visibility settings to the actors on screen. A changed setting reaches the actors in view
 * through applyVisibility, while one that appears later is reported to gameSetting by a callback
 * on the map controller. These callbacks are installed at launch; the steps run later, in the
 * order of the enums.
 */
#include "app/wiring/wiring.h"
#include "common/kit/ui_paths.h"
#include "common/settings/game_setting.h"
#include "common/windows/ui_node.h"
#include "engine/render/preload.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/stage.h"
#include "login/flow/game_login_in.h"
#include "world/actors/actor_manager.h"
#include "world/actors/drop_item_manager.h"
#include "world/actors/game_actor_monster.h"
#include "world/actors/game_actor_player.h"
#include "world/actors/monster_manager.h"
#include "world/actors/npc_manager.h"
#include "world/actors/player_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/auto/robot_operate.h"
#include "world/buffs/buff_state_mgr.h"
#include "world/controllers/drop_item_controller.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/net_monster_controller.h"
#include "world/controllers/net_npc_controller.h"
#include "world/controllers/net_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/player/player_property_mgr.h"
#include "world/scene/game_world_controller.h"
#include "world/scene/scene_graph.h"
#include "world/settings/assisitant_setting_mgr.h"
#include "world/skills/game_actor_skill_controller.h"
#include "world/skills/injured_layer_mgr.h"
#include "world/skills/throw_damage_number.h"

namespace app {
namespace {

// What the visibility settings hide of a player or a monster; plate and shadow stay.
engine::Node* bodyOf(const gameActor& actor) {
    constexpr int kBodyTag = 999;
    return actor.GetNode()->childByTag(kBodyTag);
}

// Touches only what is in view at the time of the call. Kinds other than the three tested here
// change nothing.
void applyVisibility(gameSetting::ActorKind kind, bool visible) {
    // Generic, so that it takes whichever container each of the two finders returns.
    const auto apply = [visible](const auto& actors) {
        for (const gameActor* actor : actors) bodyOf(*actor)->setVisible(visible);
    };
    if (kind == gameSetting::kMonsters)
        apply(monsterManager::Inst()->FindMonsterInCurrViewField(false, true));
    if (kind == gameSetting::kOtherPlayers) apply(playerManager::Inst()->FindPlayerInCurrViewField(true));
    // The layer may be absent, and then there is nothing to show or hide.
    if (auto* effects = sceneGraph::Inst()->skillEffectLayer();
        effects && kind == gameSetting::kSkillEffects) {
        effects->setVisible(visible);
    }
}

void wireVisibilitySettings() {
    gameSetting::Inst()->setVisibilityHandler(applyVisibility);
    // An actor that appears after a setting was applied was not among those in view then, so it is
    // reported here on its own. The role name is read at that moment rather than captured at
    // launch.
    gameMapController::Inst()->addNewActorCallback([](gameActor& actor) {
        gameSetting::Inst()->onNewActorCreated({actor.GetType(), actor.GetName(), bodyOf(actor)},
                                               gameLoginIn::Inst()->roleName());
    });
}

void wireSceneAndControllers(WorldSteps& steps) {
    // The first place in Enter, so the frames are added before CreateScene builds the scene.
    steps.on(Enter::LoadSpriteFrames, [] {
        engine::frames::addList("android/zhcn/role/misc.plist");
        // The large pictures that windows share would otherwise hold up the first one to open.
        for (const char* name : {"skin/window_bg", "layers_ui/role_layer/doll_back"})
            engine::textures::preloadForGood(uiImage(name));
    });
    steps.on(Enter::CreateScene, [] {
        // When no scene could be made, the stage keeps what it is running.
        if (const auto scene = GameWorldController::createScene()) engine::stage::runScene(scene);
    });
    steps.handOver<PlayerPropertyMgr>(Enter::PlayerPropertyMgr);
    steps.handOver<gamePlayerController>(Enter::gamePlayerController);
    steps.handOver<netPlayerController>(Enter::netPlayerController);
    steps.handOver<netMonsterController>(Enter::netMonsterController);
    steps.handOver<netNpcController>(Enter::netNpcController);
    steps.handOver<gameMapController>(Enter::gameMapController);
    steps.handOver<dropItemController>(Enter::dropItemController);

    // Leave empties the monster, player, npc and drop managers before actorManager and
    // sceneManager. That sequence lies in the enum, so a change of order belongs there and not in
    // these lines.
    steps.cleanUp<monsterManager>(Leave::monsterManager);
    steps.cleanUp<playerManager>(Leave::playerManager);
    steps.cleanUp<npcManager>(Leave::npcManager);
    steps.cleanUp<dropItemManager>(Leave::dropItemManager);
    steps.cleanUp<gameMapController>(Leave::gameMapController);
    steps.cleanUp<gamePlayerController>(Leave::gamePlayerController);
    steps.cleanUp<actorManager>(Leave::actorManager);
    steps.cleanUp<sceneManager>(Leave::sceneManager);
    steps.cleanUp<PlayerPropertyMgr>(Leave::PlayerPropertyMgr);
}

void wireCombat(WorldSteps& steps) {
    steps.handOver<gameActorSkillController>(Enter::gameActorSkillController);
    steps.handOver<throwDamageNumber>(Enter::throwDamageNumber);
    steps.handOver<BuffStateMgr>(Enter::BuffStateMgr);
    // Asks for the instance and drops the result; the step is there so that the manager exists
    // from this point on.
    steps.on(Enter::CreateAssistantSettings, [] { AssisitantSettingMgr::inst(); });
    steps.cleanUp<throwDamageNumber>(Leave::throwDamageNumber);
    steps.cleanUp<robotOperate>(Leave::robotOperate);
    steps.cleanUp<BuffStateMgr>(Leave::BuffStateMgr);

    // Set at launch rather than in a step, but InjuredLayerMgr itself is not asked for until a
    // hook is called.
    auto& hooks = UINode::Inst()->hooks;
    hooks.openInjuredLayer = [](engine::Node& window) { InjuredLayerMgr::inst()->openInjuredLayer(window); };
    hooks.closeInjuredLayer = [] { InjuredLayerMgr::inst()->closeInjuredLayer(); };
}

}  // namespace

void wireWorld(WorldSteps& steps) {
    wireVisibilitySettings();
    wireSceneAndControllers(steps);
    wireCombat(steps);
}

}  // namespace app
