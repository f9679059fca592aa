/*
 * Builds the world scene and runs it. createScene loads the scene graph and adds this layer to it;
 * init then hands the graph's layers to the managers that draw into them and hangs the main screen
 * and the window host on theirs. From then on update ticks the connection and the world's managers
 * in a fixed order, while touches that miss the interface go through the swipe check to the player
 * controller. The state is shared through singletons, so the graph must be loaded before init
 * runs.
 */
#include "world/scene/game_world_controller.h"

#include <fmt/format.h>

#include "common/state/game_enviroment.h"
#include "common/windows/ui_node.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "hud/main/main_item_mgr.h"
#include "hud/teaching/teach_controller.h"
#include "net/net_client.h"
#include "world/actors/actor_manager.h"
#include "world/actors/game_actor_player.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/auto/auto_operation.h"
#include "world/auto/robot_operate.h"
#include "world/controllers/actor_picker.h"
#include "world/controllers/game_map_controller.h"
#include "world/controllers/game_player_controller.h"
#include "world/map/scene_manager.h"
#include "world/scene/scene_graph.h"
#include "world/skills/skill_manager.h"
#include "world/targets/near_target_mgr.h"

namespace {

constexpr const char* kSceneFile = "android/zhcn/scene/GameWorld.csb";
constexpr int kWorldLayerTag = 9999;
constexpr int kHudZ = 1;
constexpr int kWindowHostZ = 2;
constexpr int kDebugLabelZ = 9991;
constexpr float kDebugFontSize = 24;
constexpr float kTeachCheckSeconds = 1;

}  // namespace

engine::Ref<engine::Scene> GameWorldController::createScene() {
    auto* graph = sceneGraph::Inst();
    // A failed load leaves the former graph in place, so the result must be tested here:
    // graph->scene() could still return the old scene.
    if (graph->LoadGraph(kSceneFile) < 0) return nullptr;
    graph->scene()->add<GameWorldController>()->setTag(kWorldLayerTag);
    return graph->scene();
}

bool GameWorldController::init() {
    const auto* graph = sceneGraph::Inst();
    addDebugLabel();
    // The dereference relies on LoadGraph, which refuses a scene file without a map node.
    sceneManager::Inst()->SetMapNode(*graph->mapNode());
    actorManager::Inst()->setActorLayer(graph->actorLayer());
    setTouchable(true);
    graph->hudLayer()->addChild(mainItemMgr::Inst()->ref(), kHudZ);
    graph->windowLayer()->addChild(UINode::Inst()->ref(), kWindowHostZ);
    setUpdateEnabled(true);
    // Tested once, at start: a player who has finished the teaching gets no timer at all.
    if (!TeachController::Inst()->checkIsCompleteAllTeach()) {
        schedule("teachCheckSchedule", kTeachCheckSeconds,
                 [](float dt) { TeachController::Inst()->teachTick(dt); });
    }
    return true;
}

// Messages come first and the camera after the actors, so that a frame shows one consistent moment.
void GameWorldController::update(float dt) {
    gameEnviroment::Inst()->connection()->Tick();
    autoOperation::Inst()->Tick(dt);
    // There may be no main player yet. The scene manager's tick needs the player's node and is
    // skipped until then, while the other managers tick regardless.
    if (auto* player = gamePlayerController::Inst()->mainPlayer())
        sceneManager::Inst()->Tick(dt, *player->GetNode());
    actorManager::Inst()->Tick(dt);
    gameMapController::Inst()->Tick(dt);
    skillManager::Inst()->Tick(dt);
    actorPicker::Inst()->Tick(dt);
    robotOperate::Inst()->Tick(dt);
    actorSequFrameAnimManager::Inst()->Tick(dt);
}

// The main screen and its side panels lie above the world: a touch on anything that they show, touchable or
// not, is not the world's.
bool GameWorldController::onTouchBegan(const engine::Touch& touch) {
    const auto* graph = sceneGraph::Inst();
    for (const engine::Node* layer : {graph->hudLayer(), graph->windowLayer()}) {
        if (layer->showsContentAt(touch.position)) return false;
    }
    // Reached when neither layer claims the touch, so a touch on the interface does not start a
    // swipe.
    NearTargetMgr::inst()->beginSwipe(touch.position);
    return true;
}

void GameWorldController::onTouchEnded(const engine::Touch& touch) {
    // Without a main player the touch is dropped before the label or the swipe's end is updated.
    if (!gamePlayerController::Inst()->mainPlayer()) return;
    updateDebugGrid(touch.position);
    // The end position must be set before wasSwiped is asked, or the answer would rest on an
    // earlier touch. A swipe is not passed on to the player controller.
    NearTargetMgr::inst()->setTouchEndPos(touch.position);
    if (!NearTargetMgr::inst()->wasSwiped()) gamePlayerController::Inst()->HandleTouchEndEvent(touch);
}

// Hidden; make it visible to see which cell each touch hits.
void GameWorldController::addDebugLabel() {
    debugLabel_ = sceneGraph::Inst()->hudLayer()->addChild(
        engine::make<engine::Text>("Hello World", kDebugFontSize), kDebugLabelZ);
    debugLabel_->setVisible(false);
    // Centred at the top edge and lowered by its own height to stay on the screen.
    debugLabel_->setPosition(engine::stage::visibleRect().at(0.5f, 1) -
                             engine::Vec2(0, debugLabel_->height()));
}

void GameWorldController::updateDebugGrid(engine::Vec2 screenPoint) {
    // Taking away the root's position undoes the camera's shift: a touch at (500, 300) with the
    // root at (-200, 900) gives (700, -600). World y is negative because the map hangs below the
    // root.
    const engine::Vec2 position = screenPoint - sceneGraph::Inst()->worldRoot()->position();
    const auto cell = sceneManager::WorldPos2MapPos(position);
    debugLabel_->setText(
        fmt::format("[Mx:{}, My:{}][tx:{:f}, ty:{:f}]", cell.x, cell.y, position.x, position.y));
}
