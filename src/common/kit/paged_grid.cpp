/*
 * Fills a page view with evenly spaced slots and keeps a row of dots in step with the page in
 * view. PagedGrid::build comes first, as without a view there are no slots; the dots are built by
 * a separate call through dots(). Backgrounds and cells both go through placeAt, which turns a
 * slot number into a page and a position.
 */
#include "common/kit/paged_grid.h"

#include "common/kit/widget_kit.h"

using namespace engine;

namespace {

constexpr int kSlotZ = 1;
constexpr int kCellZ = 2;
constexpr int kDotZ = 3;
constexpr float kDotSpacing = 0.07f;

}  // namespace

void PageDots::build(Node& parent, int count, Vec2 first, float spacing) {
    clear();
    for (int i = 0; i < count; ++i) {
        auto* socket = parent.addChild(make<Sprite>(uiImage("public_ui/p_pointer_bg")), kDotZ);
        socket->setPosition(first + Vec2(static_cast<float>(i) * spacing, 0));
        auto* light = socket->add<Sprite>(uiImage("public_ui/p_pointer"));
        light->setPosition(socket->size().center());
        lights_.push_back(light);
    }
    select(0);
}

void PageDots::buildBelow(PageView& view, int count, float y) {
    if (!view.parent()) return;
    const float spacing = kDotSpacing * view.width();
    // The dot with this index lies on the middle: 5 dots are centred, while 4 have two to the left
    // and one to the right.
    const int dotsLeftOfMiddle = count / 2;
    build(*view.parent(), count,
          {view.bounds().center().x - static_cast<float>(dotsLeftOfMiddle) * spacing, y}, spacing);
}

void PageDots::select(int page) {
    if (page < 0 || page >= std::ssize(lights_)) return;
    for (Node* light : lights_) light->setVisible(light == lights_[page]);
}

void PageDots::clear() {
    // The light's parent is its socket, so removing that takes both away.
    for (Node* light : lights_) light->parent()->removeFromParent();
    lights_.clear();
}

void PagedGrid::build(PageView& view, const Shape& shape, int pageCount,
                      std::function<void(int page)> onTurn) {
    view_ = &view;
    shape_ = shape;
    view.clearPages();
    // The callback keeps the address of this grid, which must therefore live as long as the view
    // can turn pages.
    view.onPageTurn([this, onTurn = std::move(onTurn)](int page) {
        dots_.select(page);
        if (onTurn) onTurn(page);
    });
    for (int page = 0; page < pageCount; ++page) view.addPage();
    if (shape.slotImage.empty()) return;
    for (int slot = 0; slot < slotCount(); ++slot) placeAt(make<Sprite>(shape.slotImage), slot, kSlotZ);
}

int PagedGrid::slotCount() const {
    return view_ ? view_->pageCount() * slotsPerPage() : 0;
}

bool PagedGrid::place(const Ref<Node>& cell, int slot) {
    return placeAt(cell, slot, kCellZ);
}

void PagedGrid::showPage(int page) {
    if (view_) view_->jumpTo(page);
    // Selected here too, so the dots do not depend on jumpTo calling back.
    dots_.select(page);
}

bool PagedGrid::placeAt(const Ref<Node>& node, int slot, int z) {
    // Also guards the divisions below: with no columns or no rows slotCount is 0.
    if (!node || slot < 0 || slot >= slotCount()) return false;
    const auto column = static_cast<float>(slot % shape_.columns);
    // With 4 columns and 2 rows, slot 14 lies on page 1, in column 2 and row 1, all counted from
    // 0.
    const int row = slot % slotsPerPage() / shape_.columns;
    node->setPosition(shape_.firstCenter +
                      Vec2(column * shape_.step.x, static_cast<float>(-row) * shape_.step.y));
    view_->page(slot / slotsPerPage())->addChild(node, z);
    return true;
}
