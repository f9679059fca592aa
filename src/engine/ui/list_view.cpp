/*
 * Lines its children up in a row or a column inside a scroll view and reports taps by index.
 * items_ holds them in display order: attach() appends, onContentRemoved() erases, and
 * insertItem() moves the newcomer into place. layOut() derives the inner size and the positions
 * from the sizes of the items, so setGap() and setItemAlign() only store their values for it.
 */
#include "engine/ui/list_view.h"

#include "engine/ui/callback.h"

namespace engine {
namespace {

// Whether the point lies on the node, or on something touchable that stands out from it.
bool covers(const Node& node, Vec2 screen, bool isItem = true) {
    if (!node.isVisible()) return false;
    // An item counts even when it is not touchable itself; nodes deeper inside must be.
    if ((isItem || node.isTouchable()) && node.hitTest(screen)) return true;
    return !node.clipsChildren() && std::ranges::any_of(node.children(), [&](const auto& child) {
        return covers(*child, screen, false);
    });
}

}  // namespace

ListView::ListView(Size size, Direction direction) : ScrollView(size, direction) {}

Ref<Node> ListView::cloneSelf() const {
    auto copy = std::make_shared<ListView>(*this);
    // The copied entries are this list's items, which the copy must not claim as its own.
    copy->items_.clear();
    return copy;
}

void ListView::attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) {
    // `child` may be the list's own entry, which leaving its present place erases.
    const Ref<Node> item = child;  // NOLINT(performance-unnecessary-copy-initialization)
    if (!item) return;
    item->detach();
    items_.push_back(item);
    ScrollView::attach(item, z, tag);
}

void ListView::onContentRemoved(Node& child) {
    if (const int index = indexOf(&child); index >= 0) items_.erase(items_.begin() + index);
}

void ListView::insertItem(const Ref<Node>& item, int index) {
    if (!item) return;
    addChild(item);
    if (index >= itemCount()) return;
    // The new item is last, so the rotation moves it to the index and shifts the others back:
    // index 1 turns a, b, c, X into a, X, b, c. A negative index means the front.
    std::rotate(items_.begin() + std::max(index, 0), items_.end() - 1, items_.end());
}

void ListView::removeItem(int index) {
    if (Node* found = item(index)) found->removeFromParent();
}

void ListView::clearItems() {
    removeAllChildren();
}

int ListView::itemCount() const {
    return static_cast<int>(items_.size());
}

Node* ListView::item(int index) const {
    return index >= 0 && index < itemCount() ? items_[index].get() : nullptr;
}

int ListView::indexOf(const Node* item) const {
    const auto found = std::ranges::find(items_, item, &Ref<Node>::get);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListView::setGap(float gap) {
    gap_ = gap;
}

void ListView::setItemAlign(ItemAlign align) {
    align_ = align;
}

void ListView::onItemTap(std::function<void(int)> callback) {
    itemCallback_ = std::move(callback);
}

void ListView::layOut() {
    const bool horizontal = direction() == Direction::Horizontal;
    // Starts one gap short because the loop adds a gap after every item: heights 10 and 20 with a
    // gap of 5 give 35.
    float length = items_.empty() ? 0 : -gap_;
    for (const auto& item : items_) length += (horizontal ? item->width() : item->height()) + gap_;
    setInnerSize(horizontal ? Size(length, 0) : Size(0, length));

    const Size room = content().size();
    // Start, Center and End become 0, 0.5 and 1.
    const float share = static_cast<float>(align_) / 2;
    float along = 0;
    for (const auto& item : items_) {
        const Size size = item->size();
        // The y axis points up, so a row reverses the share: an item 40 high in a room of 100 lies
        // at 60, 30 or 0. A column starts at the top and works down.
        const Vec2 corner = horizontal
                                ? Vec2(along, (room.height - size.height) * (1 - share))
                                : Vec2((room.width - size.width) * share, room.height - along - size.height);
        // A position is that of the anchor, so the anchor's offset is added to the bottom left
        // corner.
        item->setPosition(corner + size.at(item->anchor().x, item->anchor().y));
        along += (horizontal ? size.width : size.height) + gap_;
    }
}

void ListView::react(const Touch& touch, TouchEvent event) {
    // Worked out before the base class handles the event, which may end the drag and make it look
    // like a tap.
    const bool tapped = event == TouchEvent::Ended && !isDragging() && hitTest(touch.position);
    ScrollView::react(touch, event);
    if (!tapped || !itemCallback_) return;
    // The touch must begin and end on the same item.
    const auto found = std::ranges::find_if(items_, [&](const auto& item) {
        return covers(*item, touch.start) && covers(*item, touch.position);
    });
    if (found != items_.end()) notify(itemCallback_, static_cast<int>(found - items_.begin()));
}

}  // namespace engine
