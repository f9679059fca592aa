// Whether the main player can wear a type of item.
#pragma once

#include "common/tables/item_data_mgr.h"

// By job and sex alone: the player may still grow into it.
bool suitsPlayer(const ItemDataMgr::ItemInfo& type);
// By job, sex and level.
bool playerMayWear(const ItemDataMgr::ItemInfo& type);
