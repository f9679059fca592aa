/*
 * Draws one item cell from the parts of a shared layout and passes touches on its icon to
 * listeners. init binds the parts and empties the cell; after that setGoodsId picks the icon and
 * the quality effect, while count, level, lock and marks have setters of their own. Touches run
 * from the icon through tell to the listener stored under the matching key. The icon's tag carries
 * an id to those listeners, so whoever changes the tag changes what they see.
 */
#include "items/cell/goods_item.h"

#include "common/kit/press.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "items/records/item_record.h"
#include "items/tooltips/item_info_mgr.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace engine;

namespace {

constexpr float kLongPressSeconds = 0.8f;

constexpr int kTenThousand = 10000;
constexpr int kTenThousandString = 31104;
constexpr Color kCountColor{189, 168, 47};
constexpr Color kNoneLeftColor{255, 42, 42};

// Grades 0 and 1 have no effect. Grade 2 plays animation 2 + 2 = 4, grade 3 animation 5.
constexpr int kLowestEffectGrade = 2;
constexpr int kEffectAnimOfGradeZero = 2;
constexpr int kEffectTag = -9999;
constexpr int kSelectionZ = 999;

}  // namespace

Ref<GoodsItem> GoodsItem::create(int typeId) {
    auto cell = make<GoodsItem>();
    if (cell) cell->setGoodsId(typeId);
    return cell;
}

GoodsItem* GoodsItem::createIn(Node& slot, int typeId) {
    GoodsItem* cell = slot.addChild(create(typeId));
    cell->setPosition(slot.size().center());
    return cell;
}

bool GoodsItem::init() {
    // Without its layout the cell is a blank, so that no window has to reckon with having none.
    const auto sample = loadLayout(uiLayout("item_sample"));
    Widget* item = sample ? addChild(sample->get("item")->ref<Widget>()) : add<Widget>();
    setSize(item->size());
    item->place(size().center(), kCenter);

    icon_ = item->get<Button>("item_btn");
    selection_ = item->get("item_selected");
    count_ = item->get<Text>("item_num");
    lock_ = item->get("item_lock");
    taken_ = item->get("item_get");
    reinforce_ = item->get<Text>("item_reinforce");
    ban_ = item->get("item_ban");
    fightChange_ = item->get<Image>("item_fight_change");
    highlight_ = item->get("item_bright");

    // A tap and a long press are both reported as Ended, so a listener that waits for Ended works
    // under any key.
    onTapOrHold(*icon_, {.holdSeconds = kLongPressSeconds,
                         .onTap = guarded([this] { tell(kTap, TouchEvent::Ended); }),
                         .onHold = guarded([this] { tell(kLongPress, TouchEvent::Ended); }),
                         .stillOnly = true,
                         .onEvent = guarded([this](TouchEvent event) { tell(kEveryEvent, event); })});
    // Stays so until addTouchEventListener switches touch on; a cell without listeners takes no
    // touches.
    icon_->setTouchable(false);
    // Must follow the binding above, because clearing the cell writes to nearly all of those
    // parts.
    setGoodsId(kNone);
    return true;
}

// Restarts the effect whenever the cell enters the scene. The pointer is weak, so an effect that
// is gone is skipped.
void GoodsItem::onEnter() {
    Widget::onEnter();
    if (!effect_) return;
    effect_->Stop();
    effect_->Play();
}

// A known type changes the icon and effect alone; count, level, lock and marks keep their values.
// An unknown type clears them all, yet its id stays in typeId_ and in the tag.
void GoodsItem::setGoodsId(int typeId) {
    typeId_ = typeId;
    icon_->setTag(typeId);
    const auto* type = ItemDataMgr::Inst()->FindItemDataByID(typeId);
    if (!type) return clearGoods();
    icon_->setNormalImage(itemIconPath(type->icon));
    showEffect(type->quality);
}

void GoodsItem::setGoodsName(std::string_view name) {
    const auto* type = name.empty() ? nullptr : ItemDataMgr::Inst()->FindItemDataByName(name);
    setGoodsId(type ? type->typeId : kNone);
}

// Does nothing when the layout's taken mark is not an image.
void GoodsItem::setTakenImage(std::string_view path) {
    if (auto* image = dynamic_cast<Image*>(taken_)) image->setImage(path);
}

// Leaves the type id, tag and effect alone. The next setGoodsId replaces the picture.
void GoodsItem::setIcon(std::string_view path) {
    icon_->setNormalImage(path);
}

void GoodsItem::showRecord(const ItemRecord& item) {
    // Goes first: an unknown type clears the count, level and lock that the next calls set.
    setGoodsId(item.typeId);
    setGoodsNum(item.count);
    setReinforce(item.reinforceLevel);
    setGoodsLock(item.bound);
}

void GoodsItem::showEffect(int grade) {
    if (effect_) effect_->removeFromParent();
    effect_.reset();
    if (grade < kLowestEffectGrade) return;
    const auto effect = actorSequFrameAnimManager::Inst()->CreateUIAnim(kEffectAnimOfGradeZero + grade);
    if (!effect) return;
    effect_ = icon_->addChild(effect, 0, kEffectTag);
    effect->place(icon_->size().center(), kCenter);
    effect->Play();
}

// Type id, tag and listeners stay. Effect grade 0 lies below the lowest one and so just removes
// the effect, and count 0 leaves an empty label.
void GoodsItem::clearGoods() {
    icon_->setNormalImage(uiImage("public_ui/p_alpha"));
    showEffect(0);
    setGoodsLock(false);
    setIsGet(false);
    setGoodsNum(0);
    setGoodsSelected(false);
    setGoodsBright(false);
    setReinforce(0);
    setBanState(false);
    setFightChangeState(0);
}

// 25000 shows as 2 and the unit text, with the remainder dropped. A count of 0 appears, in the
// warning colour, only with showOne.
void GoodsItem::setGoodsNum(int count, bool showOne) {
    if (count >= kTenThousand) {
        count_->setText(std::to_string(count / kTenThousand) + tr(kTenThousandString));
    } else {
        count_->setText(count > 1 || showOne ? std::to_string(count) : "");
    }
    count_->setColor(count == 0 ? kNoneLeftColor : kCountColor);
}

void GoodsItem::setGoodsNum(std::string_view text) {
    count_->setText(text);
    count_->setColor(text == "0" ? kNoneLeftColor : kCountColor);
}

// Level 3 reads +3; 0 or a negative level empties the label, except kNone, which leaves it.
void GoodsItem::setReinforce(int level) {
    if (level != kNone) reinforce_->setText(level > 0 ? numbered("+", level) : "");
}

void GoodsItem::setGoodsSelected(bool selected) {
    selection_->setVisible(selected);
    selection_->setZ(kSelectionZ);
}

void GoodsItem::setFightChangeState(int state) {
    fightChange_->setVisible(state != 0);
    if (state != 0)
        fightChange_->setImage(uiImage(state > 0 ? "public_ui/arrow_up" : "public_ui/arrow_down"));
}

// Each key holds one listener, so a second one under the same key replaces the first.
void GoodsItem::addTouchEventListener(Event listener, TouchKey key) {
    icon_->setTouchable(true);
    listeners_[key] = std::move(listener);
}

// Takes the type from the tag at the moment of release, so a later setGoodsId is followed. It uses
// the kEveryEvent key and replaces a listener already there.
void GoodsItem::addLookItemInfoEvent(ItemViewSource source, int itemId, bool withMenu) {
    addTouchEventListener([=](Widget& icon, TouchEvent event) {
        if (event == TouchEvent::Ended)
            ItemInfoMgr::Inst()->CreateInfoLayer(icon.tag(), source, itemId, withMenu);
    });
}

void GoodsItem::tell(TouchKey key, TouchEvent event) {
    const Event* listener = findOrNull(listeners_, key);
    // A copy, as the listener may replace itself.
    if (listener && *listener) Event{*listener}(*icon_, event);
}
