// Pages of equal slots in a page view, and the row of dots that shows which page is in view.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/geometry.h"

class PageDots {
public:
    // Dot i lies at `first` moved right by i times `spacing`. Replaces the dots from before.
    void build(engine::Node& parent, int count, engine::Vec2 first, float spacing);
    // The usual row: in the view's parent at height `y`, around the view's middle, 7% of its width apart.
    void buildBelow(engine::PageView& view, int count, float y);
    // Does nothing for a page without a dot.
    void select(int page);
    void clear();

private:
    std::vector<engine::Node*> lights_;
};

// A member of the window whose page view it is given. Slots are numbered row by row, page by page.
class PagedGrid {
public:
    struct Shape {
        int columns = 1;
        int rows = 1;
        engine::Vec2 firstCenter;  // of the top-left slot, in the page
        engine::Vec2 step;         // to the next column, and down to the next row
        std::string slotImage;     // optional background of each slot
    };

    PagedGrid() = default;
    PagedGrid(const PagedGrid&) = delete;
    PagedGrid& operator=(const PagedGrid&) = delete;

    // Replaces the view's pages, and takes its page-turn callback to keep the dots in step; `onTurn` is told
    // of each turn after them, for a window that shows the page in other ways too.
    void build(engine::PageView& view, const Shape& shape, int pageCount,
               std::function<void(int page)> onTurn = {});
    PageDots& dots() { return dots_; }

    int slotCount() const;
    // Moves `cell` onto a slot. Returns false, and leaves it alone, when there is no such slot.
    bool place(const engine::Ref<engine::Node>& cell, int slot);
    void showPage(int page);

private:
    int slotsPerPage() const { return shape_.columns * shape_.rows; }
    bool placeAt(const engine::Ref<engine::Node>& node, int slot, int z);

    engine::PageView* view_ = nullptr;
    Shape shape_;
    PageDots dots_;
};
