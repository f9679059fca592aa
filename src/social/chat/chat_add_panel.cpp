/*
 * Fills the panel's three tabs and passes what the player picks on to the chat input. The emoji
 * cells are built once in bind(), while the item and history tabs are rebuilt from the managers
 * each time they are selected, so those two follow the current bag and history. Emoji, positions
 * and earlier lines go straight to ChatInput; item links go through ChatMgr. bind() has to run
 * first, because the other methods use the pointers that it sets.
 */
#include "social/chat/chat_add_panel.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/press.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/scene/sprite.h"
#include "hud/main/main_item_mgr.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "items/tooltips/item_info_mgr.h"
#include "social/chat/chat_input.h"
#include "social/chat/chat_look.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_msg_item.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kFirstTabText = 1020;
constexpr int kNoPositionText = 50901;
constexpr int kSelectedTabColor = 1028;
constexpr int kPlainTabColor = 1029;
constexpr float kTabFontSize = 26;

constexpr int kRows = 3;
constexpr int kEmojiColumns = 6;
// A page holds 3 rows of 6, so the 30 emoji fill 18 slots of the first page and 12 of the second.
constexpr int kEmojiPages = 2;
constexpr int kEmojiCount = 30;
constexpr Vec2 kEmojiGap{2, 10};
constexpr int kItemColumns = 5;
constexpr Vec2 kItemGap{10, 3};
constexpr float kDotSpacing = 1.3f;  // in dot widths

Size sizeOf(std::string_view picture) {
    return make<Sprite>(picture)->size();
}

// Each slot has `gap` to its left and above it.
PagedGrid::Shape gridShape(const PageView& view, int columns, const std::string& slotImage, Vec2 gap) {
    // y grows upwards, so the first row is measured down from the view's height. With a slot 80
    // wide and a gap of 2 the first center lies at x 42 and the next at 124, which leaves 2
    // between the slots.
    const Size slot = sizeOf(slotImage);
    return {.columns = columns,
            .rows = kRows,
            .firstCenter = {gap.x + slot.width / 2, view.height() - gap.y - slot.height / 2},
            .step = {slot.width + gap.x, slot.height + gap.y},
            .slotImage = slotImage};
}

void showTooltip(int itemId, int typeId) {
    auto* items = playerItemController::Inst();
    // A cell can outlive its item: if neither lookup finds the item any more, no tooltip opens.
    const bool inBag = items->findBagItem(itemId);
    if (!inBag && !items->GetEquipDataById(itemId)) return;
    ItemInfoMgr::Inst()->CreateInfoLayer(typeId, inBag ? ItemViewSource::ChatBag : ItemViewSource::ChatWorn,
                                         itemId, true);
}

}  // namespace

const TabStrip::Tab& addChatTab(TabStrip& tabs, Node& root, std::string_view prefix, Node* page,
                                std::string_view caption, float fontSize) {
    return tabs.addPair(
        root, prefix, page, caption,
        {.fontSize = fontSize, .selectedColor = kSelectedTabColor, .unselectedColor = kPlainTabColor});
}

void ChatAddPanel::bind(Widget& root, ChatInput& input) {
    panel_ = root.get("chat_more_panel");
    input_ = &input;
    for (int tab = 0; tab < kTabCount; ++tab)
        addChatTab(tabs_, *panel_, "top_", panel_->get(numbered("panel_", tab)), tr(kFirstTabText + tab),
                   kTabFontSize);
    tabs_.onTap([this](int tab) { SetAddPanelType(tab); });
    panel_->get("btn_position")->onTap([this] { insertPosition(); });
    loadEmoji();
    hide();
}

void ChatAddPanel::toggle() {
    panel_->setVisible(!panel_->isVisible());
    SetAddPanelType(kEmojiTab);
}

bool ChatAddPanel::covers(Vec2 screen) const {
    return panel_->get("chat_more_bg")->hitTest(screen);
}

void ChatAddPanel::SetAddPanelType(int tab) {
    tabs_.select(tab);
    // Both grids draw their page dots into the same `pointer` node, so the dots of the tab being
    // left must go first. The history tab then shows none.
    emoji_.dots().clear();
    items_.dots().clear();
    switch (tab) {
        case kEmojiTab:
            return InitPointer(emoji_, kEmojiPages);
        case kItemTab:
            return loadItem();
        default:
            return loadHistory();
    }
}

// Centers the row of dots on the node's origin and returns the grid to its first page. Dots 20
// wide are 26 apart, so two of them sit at -13 and 13.
void ChatAddPanel::InitPointer(PagedGrid& grid, int pageCount) {
    const float spacing = kDotSpacing * sizeOf(uiImage("public_ui/p_pointer_bg")).width;
    const float left = -static_cast<float>(pageCount - 1) * spacing / 2;
    grid.dots().build(*panel_->get<Node>("pointer"), pageCount, {left, 0}, spacing);
    grid.showPage(0);
}

void ChatAddPanel::loadEmoji() {
    auto& view = *panel_->get<PageView>("emoji_pageview");
    emoji_.build(view, gridShape(view, kEmojiColumns, chat::image("chat_emoji_bg"), kEmojiGap), kEmojiPages);
    for (int emoji = 0; emoji < kEmojiCount; ++emoji) {
        const auto picture = make<Image>(chat::image(numbered("emoji_big/b_emoji_", emoji)));
        picture->setName(numbered("emoji_", emoji));
        picture->onTap([this, emoji] { input_->addEmoji(emoji); });
        emoji_.place(picture, emoji);
    }
}

void ChatAddPanel::loadItem() {
    const ItemList& worn = playerItemController::Inst()->wornItems();
    const ItemList& bag = playerItemController::Inst()->bagItems();
    constexpr int kPerPage = kRows * kItemColumns;
    // Rounds up: 16 records at 15 a page give (16 + 14) / 15 = 2 pages. The records are counted
    // before the filters below, so this is an upper bound.
    const int pageCount = (static_cast<int>(worn.size() + bag.size()) + kPerPage - 1) / kPerPage;

    auto& view = *panel_->get<PageView>("equip_pageview");
    // The map holds bare pointers to cells of the previous build, so it is emptied before the grid
    // is rebuilt.
    cells_.clear();
    items_.build(view, gridShape(view, kItemColumns, uiImage("public_ui/p_grid_bg"), kItemGap), pageCount);
    for (const auto& [id, item] : worn) {
        if (itemType(item.typeId)) addItemCell(item);
    }
    for (const auto& [id, item] : bag) {
        const auto* type = itemType(item.typeId);
        if (type && type->isEquipment()) addItemCell(item);
    }
    InitPointer(items_, pageCount);
}

void ChatAddPanel::addItemCell(const ItemRecord& item) {
    const auto cell = GoodsItem::create(item.typeId);
    // The number of cells so far is the next free slot, so skipped items leave no gaps. An id that
    // is already shown is not shown twice, and a cell that the grid does not take is not recorded.
    if (cells_.contains(item.itemId) || !items_.place(cell, static_cast<int>(cells_.size()))) return;
    cells_[item.itemId] = cell.get();
    cell->setName(numbered("item_", item.itemId));
    cell->setGoodsNum(item.count);
    cell->setReinforce(item.reinforceLevel);
    onTapOrHold(*cell->getGoodsIcon(),
                {.slack = kPressSlack,
                 .onTap = [this, id = item.itemId, type = item.typeId] { insertItem(id, type); },
                 .onHold = [id = item.itemId, type = item.typeId] { showTooltip(id, type); }});
}

void ChatAddPanel::insertItem(int itemId, int typeId) {
    for (const auto& [id, cell] : cells_) cell->setGoodsSelected(id == itemId);
    // The cell may be older than the bag's contents, so the record is looked up again for its
    // reinforce level; 0 stands in when it is gone. The type needs no check, since loadItem()
    // makes cells only for types it has found.
    const ItemRecord* item = playerItemController::Inst()->findBagItem(itemId);
    if (!item) item = playerItemController::Inst()->GetEquipDataById(itemId);
    ChatMgr::Inst()->inserEquipToChat(
        chat::itemLinkTag(itemType(typeId)->name, item ? item->reinforceLevel : 0), itemId);
}

void ChatAddPanel::deselectItems() {
    for (const auto& [id, cell] : cells_) cell->setGoodsSelected(false);
}

void ChatAddPanel::loadHistory() {
    auto* mgr = ChatMgr::Inst();
    auto* list = panel_->get<ListView>("history_list");
    list->clearItems();
    for (const std::string& line : mgr->inputHistory()) {
        auto* row = list->pushItem(make<Image>(chat::image("chat_history_bg")));
        auto* item = row->addChild(ChatMsgItem::create(line, ChatMsgItem::kHistoryLine));
        row->setName(line);
        row->setNineSlice();
        // A line taller than the background picture stretches the row to its own height.
        row->setSize({row->width(), std::max(row->height(), item->height())});
        row->onTap([this, line] { input_->recall(line); });
        item->place({0, row->height() / 2}, kLeft);
    }
    if (!mgr->recentNames().empty()) mgr->SetPrivateName(mgr->recentNames().front());
}

void ChatAddPanel::insertPosition() {
    if (PlayerPropertyMgr::Inst()->mapRules().forbidsPositionLinks) return showHint(tr(kNoPositionText));
    const auto* mainScreen = mainItemMgr::Inst();
    const gameActorPlayer* player = gamePlayerController::Inst()->mainPlayer();
    // Without a player or the map item on the main screen nothing is inserted, and no hint
    // appears.
    if (!player || !mainScreen->getMainItemNode(mainItemMgr::kMap)) return;
    input_->setPositionLink(
        chat::positionTag(mainScreen->shownMapName(), player->GetMapX(), player->GetMapY()));
}
