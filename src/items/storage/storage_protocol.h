// The messages of the warehouse: storing, taking out, and the list of a warehouse far away.
#pragma once

#include "world/player/player_protocol.h"

namespace storage {

enum MessageId {
    // With Param1 1 the server sends the bag anew.
    kQueryBag = player_protocol::kPlayerBound,
    kStored = 701,
    kWarehouseFull = 702,
    kStoreRefused = 703,
    kPickedOut = 705,
    kPickOutRefused = 706,
    kBagFull = 707,
    kRemoteList = 717,
    kStoredOrStacked = 928,
    kStore = 1031,
    kPickOut = 1032,
    kQueryRemoteList = 5082,
};

}  // namespace storage
