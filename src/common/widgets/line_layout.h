// A row that lines nodes up from left to right.
#pragma once

#include "engine/ui/panel.h"

class LineLayout : public engine::Panel {
public:
    enum class Alignment { Top, Middle, Bottom };

    // `gap` is left before the node. Nothing shows until updateLayout().
    void addNode(const engine::Ref<engine::Node>& node, int gap = 0);
    void clear() { entries_.clear(); }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    // Returns the width with the gaps; the row's own size leaves them out.
    int updateLayout();

private:
    struct Entry {
        engine::Ref<engine::Node> node;
        int gap;
    };

    std::vector<Entry> entries_;
    Alignment alignment_ = Alignment::Bottom;
};
