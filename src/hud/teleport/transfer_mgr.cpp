/*
 * Reads the teleport table once, on construction, into one list per area, and serves it to the
 * window by area and index. It also sends the teleport request and turns the server's numbered
 * answers into hints. The table is not changed after loading, so pointers from getBaseItem stay
 * good.
 */
#include "hud/teleport/transfer_mgr.h"

#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "hud/missions/mission_mgr.h"
#include "hud/teleport/transfer_layer.h"
#include "hud/teleport/transfer_protocol.h"
#include "world/player/player_property_mgr.h"

using namespace transfer;

namespace {

// The answers 1 to 4 have consecutive texts.
constexpr int kFirstAnswerText = 5204;
constexpr int kAnswerCount = 4;

// A text of "0" in column 4 stands for no text. Column 8 works the other way round from the field:
// 0 enables the destination and any other number disables it.
transferBaseItem readDestination(const base::Fields& row) {
    return {.id = row.number(0),
            .area = row.number(1),
            .name = row.text(3),
            .text = row[4] == "0" ? std::string() : row.text(4),
            .listType = row.number(5),
            .level = row.number(6),
            .vipLevel = row.number(7),
            .enabled = row.number(8) == 0};
}

}  // namespace

// showLocked in the window goes through the same three conditions to show the reason, so a new
// condition belongs in both.
bool transferBaseItem::isUsableBy(const PlayerSample& player) const {
    return enabled && player.level >= level && player.vipLevel >= vipLevel;
}

TransferMgr* TransferMgr::inst() {
    return base::singleton<TransferMgr>();
}

TransferMgr::TransferMgr() : NetMgr(routes()) {
    g_loadtxt(dataTablePath("transfer.txt"), ',', [this](const base::Fields& row) {
        const transferBaseItem destination = readDestination(row);
        areas_[destination.area].push_back(destination);
    });
}

std::vector<NetMgr::Route> TransferMgr::routes() {
    return {
        forwarded({kTransferResponse, &TransferMgr::handle_MSG_SC_TRANSFER_RESPONSE}),
        // The map change that follows a flight is all that the client acts on.
        {kFastFlyResponse, [](const netMessage&) { return kConsumed; }},
    };
}

// A teleport is a destination of the player's own: the walk under way ends, or the map change would
// send the player back along it.
void TransferMgr::Send_MSG_CS_TRANSFER_REQUEST(int destinationId) {
    MissionMgr::Inst()->SetAutoMission(false);
    SendMsg(kTransferRequest, destinationId);
}

void TransferMgr::Send_MSG_CS_FAST_FLY_REQUEST(int itemId, std::string_view encodedPlace) {
    PlayerPropertyMgr::Inst()->UseItem(itemId, encodedPlace);
}

void TransferMgr::createTransferLayer() {
    window_.open(UILayerType::Market, [this] { CloseTransferLayer(); });
}

void TransferMgr::CloseTransferLayer() {
    window_.close();
}

const transferBaseItem* TransferMgr::getBaseItem(int area, int index) const {
    const auto* destinations = findOrNull(areas_, area);
    if (!destinations || index < 0 || index >= std::ssize(*destinations)) return nullptr;
    return &(*destinations)[index];
}

// The first destination speaks for its whole area, and an unknown area gives 0.
int TransferMgr::getItemListType(int area) const {
    const auto* first = getBaseItem(area, 0);
    return first ? first->listType : 0;
}

bool TransferMgr::IsListItemContinue(int area) const {
    // Both areas must exist. Otherwise an area 0 of list type 0 would match the 0 that
    // getItemListType returns for area -1, and lose its title.
    return areas_.contains(area) && areas_.contains(area - 1) &&
           getItemListType(area) == getItemListType(area - 1);
}

int TransferMgr::handle_MSG_SC_TRANSFER_RESPONSE(const netMessage& message) {
    // Answer 1 shows text 5204 and answer 4 shows 5207. Other values are reported as not handled.
    if (message.recog() < 1 || message.recog() > kAnswerCount) return kNotMine;
    showHint(tr(shiftedId(kFirstAnswerText, int64_t{message.recog()} - 1)));
    return kConsumed;
}
