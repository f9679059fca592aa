// Pages of the view's size, side by side, turned by a drag or the wheel.
#pragma once

#include "engine/ui/sliding_view.h"

namespace engine {

// A drag that turns the pages cancels the touch of the child it began on; the view's own touch callback
// hears of its children's touches. Every child that is a panel is a page.
class PageView : public SlidingView {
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

    void layOut() override;
    bool keepsDrag(Vec2 travel) const override;
    bool onWheel(Vec2 screen, float steps) override;

protected:
    Ref<Node> cloneSelf() const override;
    void advance(float dt) override;
    void grab() override;
    void dragBy(Vec2 delta) override;
    void letGo(Vec2 velocity) override;
    void attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) override;
    void onContentRemoved(Node& child) override;

private:
    int clampedPage(int index) const;
    void glideTo(int index);

    std::vector<Panel*> pages_;
    std::function<void(int)> turnCallback_;
    std::optional<Glide> glide_;
    float shown_ = 0;    // the page at the view's left edge, with its fraction
    float dragged_ = 0;  // by the finger that is down, in pages
    int current_ = 0;
    bool announce_ = false;
};

}  // namespace engine
