#include "items/tooltips/tooltip_sources.h"

#include <map>

#include "common/util/lookup.h"
#include "items/records/player_item_controller.h"
#include "items/storage/storage_mgr.h"
#include "shop/market/market_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/menu/func_btn_mgr.h"
#include "social/viewer/role_equip_info_mgr.h"

namespace {

struct Row {
    TooltipSource equipment;
    TooltipSource item;
};

Row rowOf(ItemViewSource source) {
    using Source = ItemViewSource;
    using enum RecordHome;
    using enum FuncBtnMgr::MenuType;
    static const std::map<Source, Row> rows = {
        {Source::Bag, {{Bag, kBagEquipMenu}, {Bag, kBagItemMenu}}},
        {Source::Worn, {{Worn, kWornEquipMenu}, {Worn}}},
        {Source::WornElsewhere, {{Worn, kWornElsewhereMenu}, {Worn}}},
        {Source::MarketList, {{Market, kMarketEquipMenu}, {Market, kMarketItemMenu}}},
        {Source::MarketBag, {{Bag, kMarketBagEquipMenu}, {Bag, kMarketBagItemMenu}}},
        {Source::MarketOwnSale, {{Market, kOwnSaleEquipMenu}, {Market, kOwnSaleItemMenu}}},
        {Source::Empty, {{None, kEmptyMenu}, {}}},
        {Source::OtherPlayer, {{OtherPlayer}, {}}},
        {Source::ChatLink, {{ChatLink}, {}}},
        {Source::WarehouseBag, {{Bag, kWarehouseBagEquipMenu}, {Bag, kWarehouseBagItemMenu}}},
        {Source::Warehouse, {{Warehouse, kWarehouseMenu}, {Warehouse, kWarehouseMenu}}},
        {Source::ArtifactMaterial, {{}, {Bag}}},
        {Source::SellWindow, {{Bag, kSellListMenu}, {}}},
        {Source::Synthesis, {{Bag}, {}}},
        {Source::ChatWorn, {{Worn}, {}}},
        {Source::ChatBag, {{Bag}, {}}},
        {Source::ReinforceBag, {{Bag}, {}}},
        {Source::ReinforceWorn, {{Worn}, {}}},
    };
    const Row* row = findOrNull(rows, source);
    return row ? *row : Row{};
}

}  // namespace

TooltipSource equipTooltipSource(ItemViewSource source) {
    return rowOf(source).equipment;
}

TooltipSource itemTooltipSource(ItemViewSource source) {
    return rowOf(source).item;
}

const ItemRecord* findRecord(RecordHome home, int itemId) {
    switch (home) {
        case RecordHome::Bag:
            return playerItemController::Inst()->findBagItem(itemId);
        case RecordHome::Worn:
            return playerItemController::Inst()->GetEquipDataById(itemId);
        case RecordHome::Market:
            return MarketMgr::Inst()->FindOneItemByID(itemId);
        case RecordHome::Warehouse:
            return StorageMgr::Inst()->findItem(itemId);
        case RecordHome::OtherPlayer:
            return RoleEquipInfoMgr::Inst()->selectedRecord();
        case RecordHome::ChatLink:
            return ChatMgr::Inst()->linkRecord();
        case RecordHome::None:
            break;
    }
    return nullptr;
}
