// The banners that say that the character walks or fights by itself, each with its button.
#pragma once

#include "engine/scene/node.h"

class actorSequenceFrameAnim;

namespace engine {
class Panel;
}  // namespace engine

class AutoActionHint : public engine::Node {
public:
    bool init() override;

    // `state` is a mainItemMgr::AutoAction.
    void show(int state);
    void fitTo(const engine::Rect& screen);

private:
    actorSequenceFrameAnim* addBanner(int animId, std::string_view name);
    void showRoute();
    static void FastFlyCallBack();

    actorSequenceFrameAnim* autoFightAnim_ = nullptr;
    actorSequenceFrameAnim* autoPathAnim_ = nullptr;
    engine::Text* itemCount_ = nullptr;
    // The maps left, on a dark strip of its own under the banner, where it stands over the world's names.
    engine::Panel* mapStrip_ = nullptr;
    engine::Text* mapCount_ = nullptr;
    // How far the banners and their buttons reach above this node's origin.
    float headroom_ = 0;
};
