// The table of teleport destinations, the teleport window, and the requests that move the player at once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class TransferLayer;
struct PlayerSample;

// One line of transfer.txt.
struct transferBaseItem {
    bool isUsableBy(const PlayerSample& player) const;

    int id = 0;
    int area = 0;  // its row in the teleport window
    std::string name;
    std::string text;  // shown under the name
    int listType = 0;  // picks the row's title
    int level = 0;
    int vipLevel = 0;
    bool enabled = false;
};

// An area's destinations, in file order.
using transferListItem = std::vector<transferBaseItem>;

class TransferMgr : public NetMgr {
public:
    static TransferMgr* inst();
    static TransferMgr* Inst() { return inst(); }
    TransferMgr();
    // Its table: UINetDataMgr registers and hands on the forwarded route.
    static std::vector<Route> routes();

    void Send_MSG_CS_TRANSFER_REQUEST(int destinationId);
    void Send_MSG_CS_FAST_FLY_REQUEST(int itemId, std::string_view encodedPlace);

    void createTransferLayer();
    void CloseTransferLayer();

    // Areas are numbered from 0.
    int areaCount() const { return static_cast<int>(areas_.size()); }
    // Null past the area's last destination, and for an unknown area.
    const transferBaseItem* getBaseItem(int area, int index) const;
    int getItemListType(int area) const;
    // Whether the area goes on under the title of the one before.
    bool IsListItemContinue(int area) const;

private:
    int handle_MSG_SC_TRANSFER_RESPONSE(const netMessage& message);

    std::map<int, transferListItem> areas_;
    WindowSlot<TransferLayer> window_;
};
