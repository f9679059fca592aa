// A manager's hold on one of its windows: create once, host, close, forget.
#pragma once

#include <functional>

#include "common/windows/ui_node.h"

class WindowSlotBase {
public:
    explicit operator bool() const { return node() != nullptr; }
    // Open, and for a cached window not hidden.
    bool isShown() const;
    // Removes and forgets the window, or hides a cached one, and tells the host. Safe inside the window's own
    // callbacks, and when nothing is open.
    void close();
    // Hides the window and keeps it, when one is open.
    void hide();

protected:
    // Null once the window has left its parent, whoever removed it.
    engine::Node* node() const;
    void host(UILayerType type, const engine::Ref<engine::Node>& window, std::function<void()> closeWindow);
    void hostCached(UILayerType type, const engine::Ref<engine::Node>& window);
    void attachTo(engine::Node& parent, int z, const engine::Ref<engine::Node>& window);

private:
    enum class Hosting { Child, FullScreen, Cached };

    base::Weak<engine::Node> window_;
    Hosting hosting_ = Hosting::Child;
    UILayerType type_ = UILayerType::None;
};

// `Window` may be incomplete where the slot is declared. Each way of opening builds the window from
// `arguments` unless it exists, and returns it, or null when it cannot be built.
template <class Window>
class WindowSlot : public WindowSlotBase {
public:
    Window* get() const { return static_cast<Window*>(node()); }
    Window* operator->() const { return get(); }

    // A full-screen window. The host calls `closeWindow`, the manager's close operation, to make way for the
    // next.
    template <class... Arguments>
    Window* open(UILayerType type, std::function<void()> closeWindow, Arguments&&... arguments) {
        if (!*this)
            host(type, engine::make<Window>(std::forward<Arguments>(arguments)...), std::move(closeWindow));
        return get();
    }

    // A full-screen window that closing only hides.
    template <class... Arguments>
    Window* openCached(UILayerType type, Arguments&&... arguments) {
        hostCached(type, *this ? node()->ref() : engine::make<Window>(std::forward<Arguments>(arguments)...));
        return get();
    }

    // A pop-up or side panel: a plain child of `parent`.
    template <class... Arguments>
    Window* openIn(engine::Node& parent, int z, Arguments&&... arguments) {
        if (!*this) attachTo(parent, z, engine::make<Window>(std::forward<Arguments>(arguments)...));
        return get();
    }

    // The same, in place of the one that is open.
    template <class... Arguments>
    Window* replaceIn(engine::Node& parent, int z, Arguments&&... arguments) {
        close();
        return openIn(parent, z, std::forward<Arguments>(arguments)...);
    }
};
