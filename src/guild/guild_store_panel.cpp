/*
 * Fills the store page of the guild window and buys the chosen item. init finds the widgets and
 * keeps one cell as a template; UpdatePanelView clones it for the goods that the item table knows
 * and ends by selecting one. Selecting copies name, price and picture from the cell into the
 * detail area and sets the count back to 1. The buy button then works from the cached total and
 * contribution, so both must be current when it is tapped.
 */
#include "guild/guild_store_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/button_slider.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "guild/guild_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/tooltips/item_info_mgr.h"
#include "shop/store/store_mgr.h"

using namespace engine;

namespace {

constexpr int kBuyString = 354;
constexpr int kCaptionBase = 2590;
constexpr int kLimitString = 2597;
constexpr int kBagFullString = 20113;
constexpr int kTooLittleString = 2594;
constexpr Color kNameColor{29, 144, 224};
constexpr Color kPriceColor{249, 246, 24};
constexpr float kSliderAbove = 60;
constexpr int kColumns = 2;
constexpr int kRows = 4;
constexpr int kPerPage = kColumns * kRows;
constexpr float kEdge = 10;
constexpr float kDotSpacing = 1.3f;  // in dot widths
constexpr int kSoldOutMark = 3;

// Both the index in values_ and the number in the widget name value_text_N, so the order must
// match the layout.
enum Value {
    kName = 0,
    kPrice = 1,
    kDescription = 2,
    kTotal = 3,
    kContribution = 4,
    kLimit = 5,
    kSecondText = 6
};

}  // namespace

bool GuildStorePanel::init() {
    Widget& page = layout();
    pages_ = page.get<PageView>("item_pageview");
    pages_->onPageTurn([this](int index) { grid_.dots().select(index); });
    picture_ = page.get("item_img");
    Widget* buy = page.get("btn_buy");
    buy->onTap([this] { guildStoreBuyCallBack(); });
    setCaption(*buy, tr(kBuyString));
    for (int i = 0; i < 4; ++i) page.get<Text>(numbered("desc_text_", i))->setText(tr(kCaptionBase + i));
    for (int i = 0; i < std::ssize(values_); ++i) {
        values_[i] = page.get<Text>(numbered("value_text_", i));
        values_[i]->setText("");
    }
    const Vec2 total = values_[kTotal]->position();
    slider_ = addCountInput(*values_[kTotal]->parent(), {total.x, total.y + kSliderAbove}, [this](int count) {
        count_ = count;
        updateTotalCost();
    });
    Widget* model = page.get("item");
    // The reference is taken before the model leaves its parent, so that the template outlives the
    // removal.
    template_ = std::static_pointer_cast<Widget>(model->shared_from_this());
    model->removeFromParent();
    dotHolder_ = page.get<Node>("p_bg");
    return true;
}

// Builds the cells anew from the store's current goods, then selects an item again. Needs init to
// have run, since the cells are cloned from template_.
void GuildStorePanel::UpdatePanelView() {
    const std::map<int, store::StoreItem> entries = StoreMgr::Inst()->guildStore();
    // Rounds up: 9 items give (9 + 7) / 8 = 2 pages, 8 give 1. An empty store gives 0, which is
    // raised to 1.
    const int pageCount = std::max(1, (static_cast<int>(entries.size()) + kPerPage - 1) / kPerPage);
    const float gap = 0.01f * stage::visibleRect().size.height;
    const Size cell = template_->size();
    grid_.build(*pages_,
                {.columns = kColumns,
                 .rows = kRows,
                 .firstCenter = {cell.width / 2 + gap + kEdge, pages_->height() - cell.height / 2 - kEdge},
                 .step = {cell.width + gap, cell.height + gap}},
                pageCount);
    grid_.dots().clear();
    cells_.clear();
    int slot = 0;
    for (const auto& [itemId, entry] : entries) {
        const ItemDataMgr::ItemInfo* item = ItemDataMgr::Inst()->FindItemDataByID(itemId);
        // An item that the table lacks takes no slot, so the others close up.
        if (!item) continue;
        auto widget = template_->clone<Widget>();
        widget->setVisible(true);
        widget->setEnabled(true);
        widget->setAnchor(kCenter);
        widget->setTag(itemId);
        widget->setName(numbered("store_", itemId));
        widget->onTap([this](Widget& sender) { selectOneItem(sender.tag()); });
        GuildStoreItemUI ui{.itemId = itemId};
        ui.select = widget->get("item_select");
        ui.select->setVisible(false);
        auto* icon = widget->get<Image>("item_icon");
        icon->setImage(uiImage(base::format("public_ui/item/%05d", item->icon)));
        icon->setEnabled(true);
        icon->setTag(itemId);
        icon->onTap([itemId] { OperationCheck(itemId); });
        ui.icon = icon;
        ui.name = widget->get<Text>("item_name");
        ui.name->setText(item->name);
        ui.price = widget->get<Text>("item_price");
        ui.price->setText(std::to_string(entry.unitPrice()));
        if (entry.limitType != store::kNoLimit) {
            // With limit type 1 and 5 left the mark is picture 1; with 0 left it is picture 3.
            const int mark = entry.remainNum == 0 ? kSoldOutMark : entry.limitType;
            widget->get<Image>("item_mark")
                ->setImage(uiImage(numbered("layers_ui/guild_layer/store_item_state_", mark)));
        }
        grid_.place(widget, slot++);
        cells_[itemId] = ui;
    }
    // Eight items or fewer fit on one page and get no dots.
    if (std::ssize(entries) > kPerPage)
        InitPointer((static_cast<int>(entries.size()) + kPerPage - 1) / kPerPage);
    int shown = lastShown_;
    // A selection outlives the rebuild; without one the lowest item id is shown, as the map is
    // ordered by id.
    if (selected_ != -1)
        shown = selected_;
    else if (!entries.empty())
        shown = entries.begin()->first;
    selectOneItem(shown);
    updateContribute();
}

void GuildStorePanel::InitPointer(int pageCount) {
    const float width = make<Sprite>(uiImage("public_ui/p_pointer_bg"))->size().width;
    const float spacing = kDotSpacing * width;
    // Starting half the row's span to the left centres it: 3 dots stand at -spacing, 0 and
    // +spacing.
    grid_.dots().build(*dotHolder_, pageCount, {-static_cast<float>(pageCount - 1) * spacing / 2, 0},
                       spacing);
    grid_.dots().select(pages_->currentPage());
}

// Remembers the id even if no cell has it; in that case the highlights go out and the detail area
// is left alone.
void GuildStorePanel::selectOneItem(int itemId) {
    selected_ = itemId;
    lastShown_ = itemId;
    for (auto& [id, cell] : cells_) cell.select->setVisible(false);
    const auto found = cells_.find(itemId);
    if (found == cells_.end()) return;
    const GuildStoreItemUI& cell = found->second;
    cell.select->setVisible(true);
    // The picture of the item shown before has to go, or the copies would pile up.
    picture_->removeAllChildren();
    auto copy = cell.icon->clone<Widget>();
    picture_->addChild(copy);
    copy->place(picture_->size().center(), kCenter);
    values_[kName]->setText(cell.name->text());
    values_[kName]->setColor(kNameColor);
    values_[kPrice]->setText(cell.price->text());
    values_[kPrice]->setColor(kPriceColor);
    const ItemDataMgr::ItemInfo* item = ItemDataMgr::Inst()->FindItemDataByID(itemId);
    values_[kDescription]->setText(item ? item->description : "");
    // The table writes "0" where an item has no second text.
    const bool hasSecond = item && item->secondDescription != "0";
    values_[kSecondText]->setText(hasSecond ? item->secondDescription : "");
    const auto& entries = StoreMgr::Inst()->guildStore();
    const auto entry = entries.find(itemId);
    const bool limited = entry != entries.end() && entry->second.limitType >= 1;
    values_[kLimit]->setVisible(limited);
    if (limited) values_[kLimit]->setText(tr(kLimitString, entry->second.remainNum, entry->second.endTime));
    // Count and total are set here directly, so they do not depend on the slider reporting its new
    // value.
    count_ = 1;
    slider_->setValue(1);
    updateTotalCost();
}

// Reads the price back from the cell's text and widens the count before multiplying: 50000 times
// 100000 gives 5000000000, while an int ends at 2147483647.
void GuildStorePanel::updateTotalCost() {
    const auto found = cells_.find(selected_);
    if (found == cells_.end()) return;
    // Count times the price the cell shows, which may pass what 32 bits hold.
    total_ = int64_t{count_} * base::toInt(found->second.price->text());
    values_[kTotal]->setText(std::to_string(total_));
}

// The buy button checks the value cached here, so this has to run again after the contribution
// changes.
void GuildStorePanel::updateContribute() {
    contribution_ = GuildMgr::Inst()->guildInfo().contribution;
    values_[kContribution]->setText(std::to_string(contribution_));
}

void GuildStorePanel::guildStoreBuyCallBack() {
    if (BagMgr::Inst()->IsBagFull()) return showHint(tr(kBagFullString));
    // An exact match is enough: 500 against a total of 500 passes, 499 does not.
    if (contribution_ < total_) return showHint(tr(kTooLittleString));
    const auto found = cells_.find(selected_);
    if (found == cells_.end()) return;
    // The request carries the name that the cell shows, not the item id.
    StoreMgr::Inst()->buyItem(store::kGuildStore, count_, found->second.name->text());
}

void GuildStorePanel::OperationCheck(int itemId) {
    if (!ItemDataMgr::Inst()->FindItemDataByID(itemId)) return;
    ItemInfoMgr::Inst()->CreateInfoLayer(itemId, ItemViewSource::TypeOnly, 0, true);
}
