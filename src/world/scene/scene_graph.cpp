/*
 * Loads a scene file, looks up its layers by paths of tags and keeps the result only when all are
 * found. The layer pointers are plain and do not own their nodes; the scene held here keeps them
 * alive. Loading another graph replaces that scene, so layers fetched earlier must be fetched
 * again.
 */
#include "world/scene/scene_graph.h"

#include "base/lifetime.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace {

// These numbers must match the tags stored in the scene file.
enum Tag {
    kRoot = 9999,
    kMapGroup = 10003,
    kActorGroup = 10004,
    kScreenGroup = 10005,
    kMap = 10006,
    kActors = 10008,
    kDamageNumbers = 10009,
    kSkillEffects = 10010,
    kHud = 10011,
    kWindows = 10012,
    kWorldRoot = 10023,
};

// Above the world layer, which so gets the touches that nothing in the file's tree takes.
constexpr int kRootZ = 1;

}  // namespace

sceneGraph* sceneGraph::Inst() {
    return base::singleton<sceneGraph>();
}

int sceneGraph::LoadGraph(std::string_view path) {
    const auto root = engine::loadSceneFile(path);
    bool complete = true;
    const auto at = [&](std::initializer_list<Tag> tags) {
        engine::Node* node = root.get();
        // Once a step finds nothing, the node stays null for the rest of the path. An unreadable
        // file, with a null root, fails the same way.
        for (const Tag tag : tags) node = node ? node->childByTag(tag) : nullptr;
        if (!node) complete = false;
        return node;
    };
    const Layers layers{
        .worldRoot = at({kWorldRoot}),
        .mapGroup = at({kWorldRoot, kMapGroup}),
        .mapNode = at({kWorldRoot, kMapGroup, kMap}),
        .actors = at({kWorldRoot, kActorGroup, kActors}),
        .skillEffects = at({kWorldRoot, kActorGroup, kSkillEffects}),
        .damageNumbers = at({kWorldRoot, kActorGroup, kDamageNumbers}),
        .hud = at({kScreenGroup, kHud}),
        .windows = at({kScreenGroup, kWindows}),
    };
    // Nothing has been stored up to here, which is what preserves the former graph on failure.
    if (!complete) return -1;

    scene_ = engine::make<engine::Scene>();
    scene_->addChild(root, kRootZ, kRoot);
    layers_ = layers;
    return 1;
}
