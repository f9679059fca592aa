// The messages of the teleport: a flight to a destination, and its answers.
#pragma once

namespace transfer {

enum MessageId {
    kTransferRequest = 5186,
    // UINetDataMgr receives it and hands it on.
    kTransferResponse = 5206,
    kFastFlyResponse = 5207,
};

}  // namespace transfer
