// Base of a window's tab pages, each of which works on one part of the window's layout.
#pragma once

#include "engine/scene/node.h"

// The window creates its pages with engine::make, which runs init(), and holds them by engine::Ref.
class BasePanel : public engine::Node {
public:
    explicit BasePanel(engine::Widget& layout) : layout_(layout) {}

    bool init() override = 0;
    // Fills the page from its manager's data.
    virtual void LoadData() {}
    virtual void UpdatePanelView() {}
    // The page is being hidden, or its window is closing.
    virtual void ClosePanelView() {}

protected:
    engine::Widget& layout() const { return layout_; }

private:
    engine::Widget& layout_;
};
