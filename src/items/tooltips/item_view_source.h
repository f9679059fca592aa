// Where a tooltip was opened, which decides the record it reads and the actions it offers.
#pragma once

enum class ItemViewSource {
    Bag = 0,
    Worn = 1,
    WornElsewhere = 2,
    MarketList = 3,  // and the bag's store tab
    MarketBag = 4,
    MarketOwnSale = 5,
    Empty = 6,
    OtherPlayer = 7,
    ChatLink = 8,
    WarehouseBag = 9,
    Warehouse = 10,
    ArtifactMaterial = 11,
    SellWindow = 12,
    TypeOnly = 13,  // rewards and wares, of which there is no record
    Synthesis = 14,
    ChatWorn = 15,
    ChatBag = 16,
    ReinforceBag = 17,
    ReinforceWorn = 18,
};
