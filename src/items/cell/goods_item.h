// The cell in which every window shows an item: its icon, count, reinforcement level and marks.
//
//     auto* cell = GoodsItem::createIn(*slot, reward.typeId);
//     cell->setGoodsNum(reward.count);
//     cell->addLookItemInfoEvent();
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/ui/widgets.h"
#include "items/tooltips/item_view_source.h"

class actorSequenceFrameAnim;
struct ItemRecord;

// 80 points square and anchored in the middle. It has no background of its own and holds no record.
class GoodsItem : public engine::Widget {
public:
    enum TouchKey { kEveryEvent = 0, kLongPress = 1, kTap = 2 };
    // Is given the icon, whose tag is the type id.
    using Event = std::function<void(engine::Widget& icon, engine::TouchEvent event)>;

    // As a type id: none. As a level: leave the label as it is.
    static constexpr int kNone = -111;

    static engine::Ref<GoodsItem> create(int typeId = kNone);
    // In the middle of `slot`.
    static GoodsItem* createIn(engine::Node& slot, int typeId = kNone);

    bool init() override;
    void onEnter() override;

    // An unknown type or name empties the cell.
    void setGoodsId(int typeId);
    void setGoodsName(std::string_view name);
    // Type, count, reinforcement level and lock at once.
    void showRecord(const ItemRecord& item);
    void clearGoods();
    int typeId() const { return typeId_; }

    // A count of 1 or less shows only with `showOne`.
    void setGoodsNum(int count, bool showOne = false);
    void setGoodsNum(std::string_view text);
    void setReinforce(int level);
    void setGoodsSelected(bool selected);
    void setSelectedBright(int opacity) { selection_->setOpacity(opacity); }
    void setGoodsBright(bool bright) { highlight_->setVisible(bright); }
    void setGoodsLock(bool bound) { lock_->setVisible(bound); }
    void setBanState(bool banned) { ban_->setVisible(banned); }
    void setIsGet(bool taken) { taken_->setVisible(taken); }
    // The taken mark, to scale it, and another picture for it.
    engine::Widget& takenMark() const { return *taken_; }
    void setTakenImage(std::string_view path);
    // A picture of the caller's choice in place of an item's icon, such as a covered prize.
    void setIcon(std::string_view path);
    // An arrow up above 0, down below 0, none at 0.
    void setFightChangeState(int state);

    engine::Button* getGoodsIcon() const { return icon_; }
    void addTouchEventListener(Event listener, TouchKey key = kEveryEvent);
    // A release opens the item's tooltip.
    void addLookItemInfoEvent(ItemViewSource source = ItemViewSource::TypeOnly, int itemId = 0,
                              bool withMenu = false);

private:
    void showEffect(int grade);
    void tell(TouchKey key, engine::TouchEvent event);

    engine::Button* icon_ = nullptr;
    engine::Widget* selection_ = nullptr;
    engine::Text* count_ = nullptr;
    engine::Widget* lock_ = nullptr;
    engine::Widget* taken_ = nullptr;
    engine::Text* reinforce_ = nullptr;
    engine::Widget* ban_ = nullptr;
    engine::Image* fightChange_ = nullptr;
    engine::Widget* highlight_ = nullptr;
    base::Weak<actorSequenceFrameAnim> effect_;
    int typeId_ = kNone;
    std::map<TouchKey, Event> listeners_;
};
