/*
 * Keeps the scene and the overlay, fits the design area to the window and holds objects until the
 * frame ends. All of this state lives in one Stage, reached through current(). Both roots change
 * through replaceRoot(), and the design size, window size and policy through changeFit(), which
 * reports a changed visibleRect().
 */
#include "engine/scene/stage.h"

#include "engine/events.h"
#include "engine/frame.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace engine {
namespace {

struct Stage {
    Ref<Node> scene;
    Ref<Node> overlay;
    Size designSize{1136, 640};
    // Copies the member above, so it must stay declared after it.
    Size windowSize = designSize;
    FitPolicy policy = FitPolicy::ShowAll;
    std::vector<Ref<const void>> kept;
};

Stage& current() {
    return *base::singleton<Stage>();
}

void replaceRoot(Ref<Node>& slot, Ref<Node> root) {
    if (slot == root) return;
    if (root) root->detach();
    // The former root is still current while it exits.
    if (const Ref<Node> former = slot) {
        stage::keepUntilFrameEnd(former);
        SceneTree::exit(*former);
        SceneTree::stopActionsAndTimers(*former);
        // Code that runs during the exit may set another root. That one has to exit as well, so
        // this call starts over, and its own root wins.
        if (slot != former) return replaceRoot(slot, std::move(root));
    }
    // Stored before enter(), so that code run there finds the new root as the current one.
    slot = root;
    if (root) SceneTree::enter(*root);
}

float pixelsPerPoint() {
    const Stage& now = current();
    const float across = now.windowSize.width / now.designSize.width;
    const float up = now.windowSize.height / now.designSize.height;
    return now.policy == FitPolicy::NoBorder ? std::max(across, up) : std::min(across, up);
}

template <class T>
void changeFit(T& setting, T value) {
    const Rect before = stage::visibleRect();
    setting = value;
    // With ShowAll the visible part is the whole design area, so a resized window sends nothing.
    if (stage::visibleRect() != before) events::send(stage::kVisibleRectChanged);
}

}  // namespace

namespace stage {

void runScene(const Ref<Scene>& scene) {
    replaceRoot(current().scene, scene);
}

Scene* scene() {
    return static_cast<Scene*>(current().scene.get());
}

void setOverlay(const Ref<Node>& overlay) {
    replaceRoot(current().overlay, overlay);
}

Node* overlay() {
    return current().overlay.get();
}

void setDesignSize(Size size) {
    if (size.width > 0 && size.height > 0) changeFit(current().designSize, size);
}

Size designSize() {
    return current().designSize;
}

void setFitPolicy(FitPolicy policy) {
    changeFit(current().policy, policy);
}

FitPolicy fitPolicy() {
    return current().policy;
}

void setWindowSize(Size pixels) {
    if (pixels.width > 0 && pixels.height > 0) changeFit(current().windowSize, pixels);
}

Size windowSize() {
    return current().windowSize;
}

Rect visibleRect() {
    const Size design = designSize();
    if (fitPolicy() == FitPolicy::ShowAll) return {{}, design};
    const Size window = windowSize();
    const Size shown{std::min(design.width, window.width * design.height / window.height),
                     std::min(design.height, window.height * design.width / window.width)};
    // With NoBorder, a 1280 by 640 window over the 1136 by 640 design shows 1136 by 568, starting
    // at (0, 36).
    return {design.center() - shown.center(), shown};
}

Transform screenToWindow() {
    const float scale = pixelsPerPoint();
    const Vec2 margin = windowSize().center() - designSize().center() * scale;
    // Window rows count downwards, so y is negated and measured from the top of the lower margin.
    return {scale, 0, 0, -scale, margin.x, windowSize().height - margin.y};
}

void keepUntilFrameEnd(Ref<const void> object) {
    current().kept.push_back(std::move(object));
}

}  // namespace stage

void frame::releaseKept() {
    // One at a time, as a destructor may hand in more.
    auto& kept = current().kept;
    for (size_t i = 0; i < kept.size(); ++i) {
        // Moved out before it is destroyed, since a destructor that adds to the vector may
        // reallocate it. The loop reads the size afresh and so reaches the newcomer.
        const Ref<const void> released = std::move(kept[i]);
    }
    kept.clear();
}

}  // namespace engine
