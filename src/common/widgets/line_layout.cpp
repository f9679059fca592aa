/*
 * Keeps a list of nodes with gaps and rebuilds the row's children from it on demand.
 */
#include "common/widgets/line_layout.h"

#include <algorithm>

using namespace engine;

void LineLayout::addNode(const Ref<Node>& node, int gap) {
    // Null nodes are dropped here, so updateLayout() can use each entry unchecked.
    if (node) entries_.push_back({node, gap});
}

int LineLayout::updateLayout() {
    // Lets the layout be run again without adding a node twice; entries_ still holds the nodes.
    removeAllChildren();
    int rowWidth = 0;
    int rowHeight = 0;
    for (const Entry& entry : entries_) {
        rowWidth += static_cast<int>(entry.node->width());
        rowHeight = std::max(rowHeight, static_cast<int>(entry.node->height()));
    }
    setSize({rowWidth, rowHeight});

    const int y = alignment_ == Alignment::Top      ? rowHeight
                  : alignment_ == Alignment::Middle ? rowHeight / 2
                                                    : 0;
    int x = 0;
    for (const Entry& entry : entries_) {
        // Widths 30 and 20 with a gap of 10 before the second return 60, while the row's size is
        // 50.
        x += entry.gap;
        addChild(entry.node)->place({x, y}, alignment_ == Alignment::Top ? kTopLeft : kBottomLeft);
        x += static_cast<int>(entry.node->width());
    }
    return x;
}
