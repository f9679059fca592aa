// Pages of the view's size, side by side, turned by a drag or the wheel.
#pragma once

#include "engine/ui/panel.h"

namespace engine {

// A drag that turns the pages cancels the touch of the child it began on; the view's own touch callback
// hears of its children's touches.
class PageView : public Panel {
public:
    explicit PageView(Size size = {});

    // Appends an empty page, or the one given.
    Panel* addPage(const Ref<Panel>& page = nullptr);
    void removePage(int index);
    void clearPages();
    int pageCount() const;
    // Null when there is none.
    Panel* page(int index) const;

    int currentPage() const;
    // Glides there; currentPage() changes at once, and the turn is announced on arrival.
    void turnTo(int index);
    // Shows the page at once, without announcing it.
    void jumpTo(int index);
    void onPageTurn(std::function<void(int index)> callback);
};

}  // namespace engine
