// The messages that change the main player's bag and worn equipment. gamePlayerController receives them and
// hands them on to playerItemController.
#pragma once

namespace player_items {

enum MessageId {
    kAddItem = 200,
    kBagList = 201,
    kDeleteItem = 202,
    kUpdateItem = 203,
    kAddItems = 214,
    kDeleteItems = 215,
    kDiscarded = 600,
    kDiscardFailed = 601,
    kWornList = 621,
    kUsedUp = 635,
    kUseFailed = 636,
    kAutoTakeOn = 821,
    kCountChanged = 6031,
};

}  // namespace player_items
