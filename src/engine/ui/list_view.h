// A scroll view that lines its items up from the top, or from the left.
#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

// Items are placed again, by their sizes, before they are next drawn, touched or scrolled. Every child is an
// item, and one that removes itself leaves the list.
class ListView : public ScrollView {
public:
    enum class ItemAlign { Start, Center, End };

    explicit ListView(Size size = {}, Direction direction = Direction::Vertical);

    template <class T>
    T* pushItem(const Ref<T>& item) {
        insertItem(item, itemCount());
        return item.get();
    }
    void insertItem(const Ref<Node>& item, int index);
    void removeItem(int index);
    void clearItems();
    int itemCount() const;
    // Null when there is none.
    Node* item(int index) const;
    // -1 for a node that is no item.
    int indexOf(const Node* item) const;

    void setGap(float gap);
    void setItemAlign(ItemAlign align);
    // Places the items now, for a caller that needs their positions.
    void layOut() override;
    // Called when a tap ends on an item or on a widget inside it.
    void onItemTap(std::function<void(int index)> callback);

    const std::vector<Ref<Node>>& children() const override { return items_; }

protected:
    Ref<Node> cloneSelf() const override;
    void react(const Touch& touch, TouchEvent event) override;
    void attach(const Ref<Node>& child, std::optional<int> z, std::optional<int> tag) override;
    void onContentRemoved(Node& child) override;

private:
    std::vector<Ref<Node>> items_;
    std::function<void(int)> itemCallback_;
    float gap_ = 0;
    ItemAlign align_ = ItemAlign::Start;
};

}  // namespace engine
