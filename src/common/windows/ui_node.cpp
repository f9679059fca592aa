#include "common/windows/ui_node.h"

#include <algorithm>

#include "engine/events.h"

using namespace engine;

namespace {
constexpr int kWindowZ = 2;
// Pop-up windows, tooltips, the action menu and boxes lie at these orders, below the passing messages.
constexpr int kLowestPopupZ = 3;
constexpr int kMessagesZ = 6;
}  // namespace

UINode* UINode::Inst() {
    static const auto* const host = new Ref<UINode>(make<UINode>());
    return host->get();
}

UINode::UINode() {
    setTouchable(true);
}

void UINode::OpenUILayer(UILayerType type, const Ref<Node>& window, std::function<void()> closeWindow) {
    if (!window) return;
    if (currentType_ != UILayerType::None) CloseUILayer(currentType_, true);
    currentType_ = type;
    closers_[type] = std::move(closeWindow);
    cover(window);
}

void UINode::CloseUILayer(UILayerType type, bool askManager) {
    // Taken out first: the manager's close operation comes back here.
    const auto closer = closers_.extract(type);
    if (askManager && closer && closer.mapped()) closer.mapped()();
    currentType_ = UILayerType::None;
    uncover();
}

void UINode::OpenCacheLayer(UILayerType type, const Ref<Node>& window) {
    if (!window) return;
    cached_[type] = window;
    window->detach();
    window->setVisible(true);
    cover(window);
}

void UINode::CloseCacheLayer(UILayerType type) {
    if (Node* window = cached_[type].get()) window->setVisible(false);
    uncover();
}

void UINode::attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) {
    // Held here: entering, a window may close itself, and the one who added it may have let go.
    const Ref<Node> shown = child;  // NOLINT(performance-unnecessary-copy-initialization)
    Layer::attach(shown, z, tag);
    if (shown && shown->parent() == this && isWindow(*shown)) events::send(kWindowShown, shown.get());
}

bool UINode::isModal(const Node& node) {
    return node.isVisible() && node.isTouchable() && node.swallowsTouches();
}

// A pop-up that lets the touches beside it through is a window all the same.
bool UINode::isWindow(const Node& node) {
    return isModal(node) || (node.isVisible() && node.z() >= kLowestPopupZ && node.z() < kMessagesZ);
}

bool UINode::showsModal() const {
    return swallowsTouches() ||
           std::ranges::any_of(children(), [](const Ref<Node>& child) { return isModal(*child); });
}

bool UINode::showsWindow() const {
    return swallowsTouches() ||
           std::ranges::any_of(children(), [](const Ref<Node>& child) { return isWindow(*child); });
}

void UINode::removeAllLayer() {
    removeAllChildren();
    closers_.clear();
    cached_.clear();
    currentType_ = UILayerType::None;
    uncover();
}

void UINode::cover(const Ref<Node>& window) {
    // A cached window may lie below this one, and must not be touched through it.
    window->setTouchable(true);
    window->setSwallowTouches(true);
    setSwallowTouches(true);
    hooks.resetGamePad();
    addChild(window, kWindowZ);
    hooks.openInjuredLayer(*window);
    SetDesignResolution(FitPolicy::ShowAll);
}

void UINode::uncover() {
    hooks.closeInjuredLayer();
    const bool stillCovered =
        currentType_ != UILayerType::None ||
        std::ranges::any_of(cached_, [](auto& entry) { return entry.second && entry.second->isVisible(); });
    setSwallowTouches(stillCovered);
    SetDesignResolution(stillCovered ? FitPolicy::ShowAll : FitPolicy::NoBorder);
}
