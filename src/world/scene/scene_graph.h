// Holds the world scene and hands out its layers.
#pragma once

#include <string_view>

#include "engine/fwd.h"

// Every layer is null until a graph is loaded.
class sceneGraph {
public:
    static sceneGraph* Inst();

    // 1, or -1 with the former graph kept when the file is unreadable or lacks a layer.
    int LoadGraph(std::string_view path);

    const engine::Ref<engine::Scene>& scene() const { return scene_; }
    // The node that the camera moves. The next five lie below it.
    engine::Node* worldRoot() const { return layers_.worldRoot; }
    engine::Node* mapGroup() const { return layers_.mapGroup; }
    engine::Node* mapNode() const { return layers_.mapNode; }
    engine::Node* actorLayer() const { return layers_.actors; }
    engine::Node* skillEffectLayer() const { return layers_.skillEffects; }
    engine::Node* damageNumberLayer() const { return layers_.damageNumbers; }
    // Fixed to the screen.
    engine::Node* hudLayer() const { return layers_.hud; }
    engine::Node* windowLayer() const { return layers_.windows; }

private:
    struct Layers {
        engine::Node* worldRoot = nullptr;
        engine::Node* mapGroup = nullptr;
        engine::Node* mapNode = nullptr;
        engine::Node* actors = nullptr;
        engine::Node* skillEffects = nullptr;
        engine::Node* damageNumbers = nullptr;
        engine::Node* hud = nullptr;
        engine::Node* windows = nullptr;
    };

    engine::Ref<engine::Scene> scene_;
    Layers layers_;
};
