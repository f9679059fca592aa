/*
 * Tracks one window by a weak reference, along with how it was hosted, since closing has to undo
 * the way it was opened. The window's owner is its parent or the host, and the slot counts as
 * empty as soon as the window has no parent.
 */
#include "common/kit/window_slot.h"

using namespace engine;

Node* WindowSlotBase::node() const {
    Node* window = window_.get();
    // Another reference may keep a removed window alive, so the parent is checked too.
    return window && window->parent() ? window : nullptr;
}

bool WindowSlotBase::isShown() const {
    const Node* window = node();
    return window && window->isVisible();
}

void WindowSlotBase::close() {
    Node* window = node();
    if (!window) return;
    if (hosting_ == Hosting::Cached) {
        UINode::Inst()->CloseCacheLayer(type_);
        return;
    }
    // Dropping a weak reference destroys nothing, so `window` is still good for the next line.
    // Code that runs during the removal already finds the slot empty.
    window_.reset();
    window->removeFromParent();
    if (hosting_ == Hosting::FullScreen) UINode::Inst()->CloseUILayer(type_, false);
}

void WindowSlotBase::hide() {
    if (Node* window = node()) window->setVisible(false);
}

void WindowSlotBase::host(UILayerType type, const Ref<Node>& window, std::function<void()> closeWindow) {
    window_ = window;
    // Recorded before the host is called, because close reads both to choose its way.
    hosting_ = Hosting::FullScreen;
    type_ = type;
    UINode::Inst()->OpenUILayer(type, window, std::move(closeWindow));
}

void WindowSlotBase::hostCached(UILayerType type, const Ref<Node>& window) {
    window_ = window;
    hosting_ = Hosting::Cached;
    type_ = type;
    UINode::Inst()->OpenCacheLayer(type, window);
}

void WindowSlotBase::attachTo(Node& parent, int z, const Ref<Node>& window) {
    window_ = window;
    hosting_ = Hosting::Child;
    parent.addChild(window, z);
}
